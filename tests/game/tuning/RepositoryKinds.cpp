/*
 * Describes repository classes as plain data and functions, so that tests can loop over them
 * without knowing their types. KindOf wraps a class in a RepositoryKind, whose Values function
 * reads the class's Settings into TunedValue copies. EveryKeyChanged turns such a list into JSON
 * to fetch, and ExpectAllChanged compares a freshly read list with the same Changed() results. The
 * registry and the tables are function-local statics, built at the first call and shared by every
 * later one.
 */
#include "tests/game/tuning/RepositoryKinds.h"

#include "engine/core/Format.h"
#include "engine/core/TypeInfo.h"
#include "game/abilities/repositories/AbilityCooldownRepository.h"
#include "game/abilities/repositories/AbilityRadiusRepository.h"
#include "game/abilities/repositories/AbilityScaleRepository.h"
#include "game/abilities/repositories/AbilityTimeRepository.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/bots/repositories/BotDifficultyRepository.h"
#include "game/bots/repositories/BotParamsRepository.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/match/repositories/RoomRepository.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/perks/repositories/PerkAvailableRepository.h"
#include "game/perks/repositories/PerkValueRepository.h"
#include "game/services/repositories/AdRepository.h"
#include "game/tuning/CharacterFireImmunityRepository.h"
#include "game/tuning/CharacterHardCostRepository.h"
#include "game/tuning/CharacterMovementSpeedRepository.h"
#include "game/tuning/CharacterOpenLevelRepository.h"
#include "game/tuning/CharacterPoisonImmunityRepository.h"
#include "game/tuning/CharacterSoftCostRepository.h"
#include "game/tuning/ProjectileScaleRepository.h"
#include "game/tuning/RemoteSettingsRepository.h"
#include "game/tuning/TuningComponents.h"
#include "game/tuning/WeaponBulletsInHolderRepository.h"
#include "game/tuning/WeaponCriticalChanceRepository.h"
#include "game/tuning/WeaponDamageRepository.h"
#include "game/tuning/WeaponFireRateRepository.h"
#include "game/tuning/WeaponHardCostRepository.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/tuning/WeaponProjectileSpeedRepository.h"
#include "game/tuning/WeaponRangeRepository.h"
#include "game/tuning/WeaponReloadTimeRepository.h"
#include "game/tuning/WeaponSoftCostRepository.h"
#include "game/weapons/repositories/ExplosionRepository.h"
#include "game/weapons/repositories/PeriodicDamageRepository.h"

namespace Testing {

namespace {

using namespace Development::Weapons::Repositories;
using namespace Development::Characters::Repositories;
using namespace Development::Abilities::Repositories;
using namespace Development::Perks::Repositories;
using namespace Development::Match::Repositories;
using namespace Development::Bots::Repositories;
using Development::CharacterName;
using Development::Services::RemoteSettingsRepository;
using Development::Services::Repositories::AdRepository;

// bool has to be tested first, because it also counts as an integral type and would be written to
// JSON as a number. Whatever is neither bool nor integral is treated as Float.
template <class V>
constexpr TunedValue::Type TypeOf()
{
    if constexpr (std::is_same_v<V, bool>) {
        return TunedValue::Type::Boolean;
    } else if constexpr (std::is_integral_v<V>) {
        return TunedValue::Type::Integer;
    } else {
        return TunedValue::Type::Float;
    }
}

template <class T>
std::vector<TunedValue> ValuesOf(const Engine::Component& component)
{
    // The cast is unchecked: the component must really be a T, which holds when it was made by the
    // AddTo of the same kind.
    const T& repository = static_cast<const T&>(component);
    std::vector<TunedValue> values;
    // Settings calls the lambda once per setting with two pointers to members, one for the default
    // and one for the live field. They are applied to this repository here, so the result is a
    // snapshot and does not follow later fetches.
    T::Settings([&](const char* field, std::string_view key, auto defaultField, auto liveField) {
        using V = std::remove_cvref_t<decltype(repository.*defaultField)>;
        values.push_back({std::string(key), field, TypeOf<V>(), static_cast<double>(repository.*defaultField),
                          static_cast<double>(repository.*liveField)});
    });
    return values;
}

// The rules as the game's repositories are specified: most copy their
// defaults at the first frame and remove only their own component.
template <class T>
RepositoryKind KindOf(bool removesWholeObject = false, bool defaultsAtCreation = false)
{
    RepositoryKind kind;
    kind.Name = TypeNameOf<T>();
    kind.RemovesWholeObject = removesWholeObject;
    kind.DefaultsAtCreation = defaultsAtCreation;
    // The name is captured by value because the function outlives the local kind it is copied
    // from.
    kind.AddTo = [name = kind.Name](Engine::SceneObject& object) -> Engine::Component& {
        return AddByName(object, name);
    };
    // Asks the class at each call, so the answer is the instance of that moment and not the one
    // present when the table was built.
    kind.Instance = []() -> Engine::Component* { return T::Instance(); };
    kind.Values = &ValuesOf<T>;
    kind.CountLive = [name = kind.Name](const Engine::Runtime& runtime) { return CountNamed(runtime, name); };
    return kind;
}

// Adds the key prefix and a lookup by weapon name to a KindOf entry. The lookup casts back to T
// unchecked, so it must be given a component of this same kind.
template <class T>
LookupKind WeaponKindOf(std::string prefix)
{
    return {KindOf<T>(), std::move(prefix), [](const Engine::Component& component, const std::string& name) {
                return static_cast<double>(static_cast<const T&>(component).ValueOf(name));
            }};
}

template <class T>
LookupKind CharacterKindOf(std::string prefix)
{
    return {KindOf<T>(), std::move(prefix), [](const Engine::Component& component, const std::string& name) {
                // The name must be that of a CharacterName enumerator, because the result is
                // dereferenced at once.
                const CharacterName character = *Engine::EnumFromString<CharacterName>(name);
                return static_cast<double>(static_cast<const T&>(component).ValueOf(character));
            }};
}

} // namespace

const Engine::ComponentRegistry& TuningRegistry()
{
    // Filled inside the initialiser so that the registry itself can be const; registration runs
    // once however many components are made by name.
    static const Engine::ComponentRegistry registry = [] {
        Engine::ComponentRegistry made;
        Development::Tuning::RegisterTuningComponents(made);
        return made;
    }();
    return registry;
}

size_t CountNamed(const Engine::Runtime& runtime, const std::string& typeName)
{
    size_t count = 0;
    for (const Engine::Component* component : runtime.FindObjectsOfType<Engine::Component>(true)) {
        // Compares the registered name, so the caller needs no type; a component of another type
        // adds 0.
        count += component->GetTypeName() == typeName ? 1 : 0;
    }
    return count;
}

Engine::Component& AddByName(Engine::SceneObject& object, const std::string& typeName)
{
    const Engine::TypeInfo* type = TuningRegistry().Find(typeName);
    // Checked before the object is touched, so an unknown name leaves it without a new component.
    if (type == nullptr) {
        throw std::out_of_range("no tuning component named " + typeName);
    }
    return object.AttachComponent(type->Create());
}

const std::vector<RepositoryKind>& PlainRepositoryKinds()
{
    // The flags are, in order, the removal of the whole object and the defaults at creation:
    // (false, true) removes only the component but has its defaults before the first frame. The
    // five flagged entries have to agree with the Rules specialisations in RepositoryTypes.h.
    static const std::vector<RepositoryKind> kinds{
        KindOf<WeaponDamageRepository>(),
        KindOf<WeaponBulletsInHolderRepository>(),
        KindOf<WeaponFireRateRepository>(),
        KindOf<WeaponCriticalChanceRepository>(),
        KindOf<WeaponOpenLevelRepository>(),
        KindOf<WeaponHardCostRepository>(),
        KindOf<WeaponSoftCostRepository>(),
        KindOf<WeaponProjectileSpeedRepository>(),
        KindOf<WeaponRangeRepository>(),
        KindOf<WeaponReloadTimeRepository>(),
        KindOf<ProjectileScaleRepository>(),
        KindOf<ExplosionRepository>(),
        KindOf<PeriodicDamageRepository>(),
        KindOf<CharacterFireImmunityRepository>(),
        KindOf<CharacterPoisonImmunityRepository>(),
        KindOf<CharacterSoftCostRepository>(),
        KindOf<CharacterHardCostRepository>(),
        KindOf<CharacterOpenLevelRepository>(),
        KindOf<CharacterMovementSpeedRepository>(),
        KindOf<PerkAvailableRepository>(),
        KindOf<PerkValueRepository>(),
        KindOf<AbilityCooldownRepository>(),
        KindOf<AbilityRadiusRepository>(),
        KindOf<AbilityScaleRepository>(),
        KindOf<AbilityTimeRepository>(),
        KindOf<AbilityValueRepository>(),
        KindOf<RoomRepository>(true, true),
        KindOf<ZoneRepository>(true, true),
        KindOf<PickupRepository>(),
        KindOf<BotParamsRepository>(),
        KindOf<BotDifficultyRepository>(false, true),
        KindOf<AdRepository>(false, true),
        KindOf<RemoteSettingsRepository>(true, true),
    };
    return kinds;
}

const std::vector<LookupKind>& WeaponStatisticKinds()
{
    // Each prefix stops before the number that completes a key: "Gun_WeaponDamage_" and "01" make
    // "Gun_WeaponDamage_01".
    static const std::vector<LookupKind> kinds{
        WeaponKindOf<WeaponDamageRepository>("Gun_WeaponDamage_"),
        WeaponKindOf<WeaponBulletsInHolderRepository>("Gun_WeaponBulletsInHolder_"),
        WeaponKindOf<WeaponFireRateRepository>("Gun_WeaponFireRate_"),
        WeaponKindOf<WeaponCriticalChanceRepository>("Gun_WeaponCriticalChance_"),
        WeaponKindOf<WeaponOpenLevelRepository>("Gun_WeaponOpenLevel_"),
        WeaponKindOf<WeaponHardCostRepository>("Gun_WeaponHardCost_"),
        WeaponKindOf<WeaponSoftCostRepository>("Gun_WeaponSoftCost_"),
        WeaponKindOf<WeaponProjectileSpeedRepository>("Gun_WeaponProjectileSpeed_"),
        WeaponKindOf<WeaponRangeRepository>("Gun_WeaponRange_"),
        WeaponKindOf<WeaponReloadTimeRepository>("Gun_WeaponReloadTime_"),
    };
    return kinds;
}

const std::vector<LookupKind>& CharacterStatisticKinds()
{
    // CharacterMovementSpeedRepository is among the plain kinds but has no entry here.
    static const std::vector<LookupKind> kinds{
        CharacterKindOf<CharacterFireImmunityRepository>("Character_CharacterFireImmunity_"),
        CharacterKindOf<CharacterPoisonImmunityRepository>("Character_CharacterPoisonImmunity_"),
        CharacterKindOf<CharacterSoftCostRepository>("Character_CharacterSoftCost_"),
        CharacterKindOf<CharacterHardCostRepository>("Character_CharacterHardCost_"),
        CharacterKindOf<CharacterOpenLevelRepository>("Character_CharacterOpenLevel_"),
    };
    return kinds;
}

// Gives a result that differs from the input and that the live field can hold exactly: an integer
// 40 becomes 47, a float 1.0 becomes 1.5, and a bool flips.
double ChangedValue(TunedValue::Type type, double value)
{
    switch (type) {
    case TunedValue::Type::Integer:
        return value + 7;
    case TunedValue::Type::Float:
        // Added in float on purpose. For 0.1f a sum in double would keep low bits that a float
        // field loses, and the exact comparison with the live value would fail.
        return static_cast<double>(static_cast<float>(value) + 0.5f);
    case TunedValue::Type::Boolean:
        return value == 0 ? 1 : 0;
    }
    // Reached only by a value outside the enumeration, which is passed through unchanged.
    return value;
}

// Starts from the default and not from the live value, so the answer is the same before and after
// a fetch. That lets the tests compute the expected value from a list read afterwards.
double Changed(const TunedValue& value)
{
    return ChangedValue(value.Kind, value.Default);
}

std::string JsonText(TunedValue::Type type, double value)
{
    switch (type) {
    case TunedValue::Type::Integer:
        // Goes through an integer type, since std::to_string of a double would write 47 as
        // 47.000000.
        return std::to_string(static_cast<long long>(value));
    case TunedValue::Type::Float:
        // The narrowing loses nothing for a Float from ChangedValue, which was computed as a
        // float.
        return Engine::Format("{}", static_cast<float>(value));
    case TunedValue::Type::Boolean:
        return value != 0 ? "true" : "false";
    }
    return {};
}

// The opening brace comes with the first entry and a comma with each later one, so the list must
// not be empty. An Integer setting K with the default 40 alone gives {"K": 47}.
std::string EveryKeyChanged(const std::vector<TunedValue>& values)
{
    std::string text;
    for (const TunedValue& value : values) {
        text +=
            Engine::Format("{}\"{}\": {}", text.empty() ? "{" : ", ", value.Key, JsonText(value.Kind, Changed(value)));
    }
    return text + "}";
}

void ExpectAtDefaults(const std::vector<TunedValue>& values)
{
    for (const TunedValue& value : values) {
        // Exact equality is right here, as both sides are conversions of the same field type to
        // double. A mismatch names its key and the loop goes on to the next value.
        EXPECT_EQ(value.Live, value.Default) << value.Key;
    }
}

void ExpectAllChanged(const std::vector<TunedValue>& values)
{
    for (const TunedValue& value : values) {
        // Holds only after a fetch of text built with the same Changed() rule, such as that of
        // EveryKeyChanged.
        EXPECT_EQ(value.Live, Changed(value)) << value.Key;
    }
}

} // namespace Testing
