/*
 * Carries a character from creation through hits, death and respawn, and sets it up as a bot or
 * the player. TakeDamage scales the hit, then WriteHealth, the one function that assigns health,
 * clamps it and raises the change event; at zero, Die deactivates the object until Respawn.
 * SetBotState has to come before the first frame, because OnFirstFrame reads IsPlayer. Optional
 * hooks in CharacterSeams add perks, input, controls and camera following.
 */
#include "game/characters/Character.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterPreviewsRepository.h"
#include "game/characters/CharacterSeams.h"
#include "game/characters/IBotBrain.h"
#include "game/characters/IDamageable.h"
#include "game/characters/IInvisibility.h"
#include "game/characters/IOverheadDisplay.h"
#include "game/characters/PlayerInfo.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/CharacterFireImmunityRepository.h"
#include "game/tuning/CharacterPoisonImmunityRepository.h"
#include "game/weapons/IExplosionSource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Development::Characters {

using Events::EventManager;

namespace {

// Toward zero, saturating, not-a-number as 0: a wild factor never makes the
// conversion undefined.
int TruncateToInt(double value)
{
    // Not-a-number passes through clamp unchanged, so it needs its own test before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), Lowest, Highest));
}

constexpr const char* CameraRigName = "CameraController(Clone)";

} // namespace

CharacterSeams& CharacterSeams::Of(Engine::Runtime& runtime)
{
    return runtime.State<CharacterSeams>();
}

// Returns the live list, not a copy: creating or destroying a character while looping over it
// invalidates the loop's iterators.
const std::vector<Character*>& Character::Everyone(const Engine::Runtime& runtime)
{
    // Static because the function returns a reference, which must stay valid after the call when
    // no roll exists yet.
    static const std::vector<Character*> Nobody;
    const Roll* roll = runtime.FindState<Roll>();
    return roll != nullptr ? roll->Characters : Nobody;
}

void Character::OnCreated()
{
    GetRuntime().State<Roll>().Characters.push_back(this);
    damageMultiplier = 1.0f;
    Engine::SceneObject& self = *GetSceneObject();
    Collider = self.GetComponent<Engine::Collider>();
    Invisibility = self.GetComponent<IInvisibility>();
    PlayerInfo = self.GetComponent<Characters::PlayerInfo>();
    CanvasAboveCharacter = self.GetComponentInChildren<IOverheadDisplay>(true);
    Renderers.Collect(self);
    ImmunityList.clear();
}

void Character::OnDestroyed()
{
    std::erase(GetRuntime().State<Roll>().Characters, this);
}

void Character::OnFirstFrame()
{
    // The maximum goes first: WriteHealth clamps to maxHealth, which starts at 0, so filling
    // health earlier would leave it at 0.
    SetMaxHealth(BuiltInMaxHealth);
    SetHealth(maxHealth);
    IsDead = false;
    const CharacterSeams& seams = CharacterSeams::Of(GetRuntime());
    if (seams.AddImpactReceiver != nullptr) {
        seams.AddImpactReceiver(*this);
    }
    LeaveType = "normal";
    CopyRepositoryImmunities();
    if (IsPlayer && seams.AddActivePerk != nullptr) {
        seams.AddActivePerk(*this);
    }
}

void Character::CopyRepositoryImmunities()
{
    const auto* fire = Repositories::CharacterFireImmunityRepository::Instance();
    if (fire == nullptr) {
        return;
    }
    HaveFireImmunity = fire->GetCharacterFireImmunity(Name);
    if (const auto* poison = Repositories::CharacterPoisonImmunityRepository::Instance()) {
        HavePoisonImmunity = poison->GetCharacterPoisonImmunity(Name);
    }
}

void Character::OnFrame()
{
    if (!IsPlayer || IsDead) {
        return;
    }
    const float delta = Engine::Time::DeltaTime();
    Lifetime += delta;
    // A character without an invisibility component counts as visible, so only its Lifetime grows.
    if (const IInvisibility* hiding = Invisibility.Get(); hiding != nullptr && !hiding->IsVisible()) {
        InHideAreaTime += delta;
    }
}

void Character::TakeDamage(IDamageable& damageable)
{
    // A dead or shielded character ignores the hit entirely: no health change and no damage event.
    // ImmunityList is not consulted here.
    if (IsDead || shieldImmunity) {
        return;
    }
    const int damage = ApplyBlastBoost(damageable, GetDamage(damageable));
    // Subtracting in 64 bits keeps extreme damage values from overflowing int before the clamp.
    // Health 30 minus damage 45 gives -15, which is stored as 0, while the event below still
    // reports the full 45.
    WriteHealth(static_cast<long long>(health) - damage);
    EventManager::OnDamageTaken.Raise(this, &damageable, damage);
    if (health <= 0) {
        Die(&damageable);
    }
}

int Character::GetDamage(IDamageable& damageable) const
{
    // Zone damage skips the multiplier, so neither a damage reduction nor an increase affects it.
    if (dynamic_cast<const IZoneDamage*>(&damageable) != nullptr) {
        return damageable.Damage();
    }
    return TruncateToInt(static_cast<double>(damageMultiplier) * damageable.Damage());
}

int Character::ApplyBlastBoost(IDamageable& damageable, int damage) const
{
    const auto* blast = dynamic_cast<const Weapons::IExplosionSource*>(&damageable);
    if (blast == nullptr || blast->GetDamageWeaponName() != WeaponNames::Destroyer) {
        return damage;
    }
    // Truncates a second time, on the already truncated damage. A hit of 15 at multiplier 0.5
    // becomes 7, and a blast factor of 1.5 then gives 10, not the 11 that a single truncation
    // would give.
    return TruncateToInt(static_cast<double>(damage) * blast->GetDamageMultiplier());
}

void Character::Die(IDamageable* damageable)
{
    // Set before the event, so listeners already see the character as dead and any further hit
    // they cause is ignored by TakeDamage.
    IsDead = true;
    EventManager::OnCharacterDead.Raise(this, damageable);
    ShowOverheadDisplay(false);
    // The player's own listener sits on the object about to be deactivated, so the camera's takes
    // over. A bot has no camera listener stored, and the call does nothing.
    SetCameraListener(true);
    SetActive(false);
}

void Character::Respawn(const Engine::Vector3& position)
{
    SetHealth(maxHealth);
    IsDead = false;
    // Moves while still inactive, so the character reappears at the new position; the spawn event
    // comes last, once health, position and active state are all set.
    GetTransform().SetPosition(position);
    SetCameraListener(false);
    SetActive(true);
    EventManager::OnCharacterSpawned.Raise(this);
}

void Character::SetHealth(int newHealth)
{
    WriteHealth(newHealth);
}

void Character::WriteHealth(long long value)
{
    const int previous = health;
    // The clamp needs a maximum of at least 0, which holds because it starts at 0 and SetMaxHealth
    // enforces its own floor. The event is raised even if the value stays the same.
    health = static_cast<int>(std::clamp<long long>(value, 0, maxHealth));
    OnHealthChanged.Raise(previous, health);
}

void Character::SetMaxHealth(int newHealth)
{
    const int previous = maxHealth;
    // A request for 50 is stored as 100, and listeners receive the stored value.
    maxHealth = std::max(newHealth, LowestMaxHealth);
    OnMaxHealthChanged.Raise(previous, maxHealth);
    // A lowered maximum must not leave health above it.
    if (health > maxHealth) {
        SetHealth(maxHealth);
    }
}

bool Character::HasImmunity(DamageType type) const
{
    return std::find(ImmunityList.begin(), ImmunityList.end(), type) != ImmunityList.end();
}

void Character::AddImmunity(DamageType type)
{
    if (!HasImmunity(type)) {
        ImmunityList.push_back(type);
    }
}

void Character::RemoveImmunity(DamageType type)
{
    // Erases every matching entry, since the public list can be filled without the duplicate check
    // in AddImmunity.
    std::erase(ImmunityList, type);
}

void Character::SetActive(bool state)
{
    GetSceneObject()->SetActive(state);
    ShowOverheadDisplay(state);
    if (Engine::SceneObject* aim = AimLine.Get()) {
        aim->SetActive(state);
    }
}

void Character::SetRendererState(bool state)
{
    Renderers.SetEnabled(state);
    ShowOverheadDisplay(state);
}

void Character::ShowOverheadDisplay(bool shown) const
{
    if (IOverheadDisplay* display = CanvasAboveCharacter.Get()) {
        display->SetShown(shown);
    }
}

void Character::SetCameraListener(bool enabled) const
{
    if (Engine::AudioListener* listener = cameraAudioListener.Get()) {
        listener->SetEnabled(enabled);
    }
}

void Character::SetBotState(bool state, const Engine::TypeInfo* botType, BotDifficulty difficulty)
{
    // Set before the setup below, so the hooks it calls already see the right role.
    IsPlayer = !state;
    if (state) {
        MakeBot(botType, difficulty);
    } else {
        MakePlayer();
    }
}

void Character::MakeBot(const Engine::TypeInfo* botType, BotDifficulty difficulty)
{
    Engine::SceneObject& self = *GetSceneObject();
    self.AddComponent<Engine::NavMeshAgent>();
    const CharacterSeams& seams = CharacterSeams::Of(GetRuntime());
    if (seams.GiveBotInput != nullptr) {
        seams.GiveBotInput(*this);
    }
    // A null type or one without a factory yields no component and ends in the same exception as a
    // type that is no brain. The navigation agent and bot input have been added by then and stay
    // on the object.
    std::unique_ptr<Engine::Component> made = botType != nullptr && botType->Create ? botType->Create() : nullptr;
    // Taken before the move below; the object then owns the component, and this pointer stays
    // usable because the component itself does not move.
    auto* brain = dynamic_cast<IBotBrain*>(made.get());
    if (brain == nullptr) {
        throw std::invalid_argument("Wrong bot type!");
    }
    self.AttachComponent(std::move(made));
    Bot = brain;
    if (seams.AddBotPerkSelection != nullptr) {
        seams.AddBotPerkSelection(*this);
    }
    brain->ChangeDifficulty(difficulty);
}

void Character::MakePlayer()
{
    Engine::SceneObject& self = *GetSceneObject();
    self.AddComponent<Engine::AudioListener>();
    SpawnCamera(GetTransform().GetPosition(), self);
    if (const Engine::SceneObject* canvasTemplate = CanvasTemplate.Get()) {
        Canvas = &Engine::Runtime::Current().Instantiate(*canvasTemplate, &GetTransform());
        const CharacterSeams& seams = CharacterSeams::Of(GetRuntime());
        if (seams.ConnectControls != nullptr) {
            seams.ConnectControls(*this, *Canvas.Get());
        }
    }
}

void Character::SpawnCamera(const Engine::Vector3& spawnPoint, Engine::SceneObject& character)
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The previous main camera is switched off before the player's rig is found or created.
    if (Engine::Camera* current = Engine::Camera::MainOf(runtime)) {
        current->GetSceneObject()->SetActive(false);
    }
    // An existing rig with this name is reused; a new one is made from the template only when none
    // is found.
    Engine::SceneObject* rig = runtime.Find(CameraRigName);
    if (rig == nullptr && CameraControllerTemplate.Get() != nullptr) {
        const Engine::SceneObject& original = *CameraControllerTemplate.Get();
        rig = &runtime.Instantiate(original, spawnPoint, original.GetTransform().GetRotation());
    }
    if (rig == nullptr) {
        return;
    }
    if (Character* owner = character.GetComponent<Character>();
        owner != nullptr && CharacterSeams::Of(GetRuntime()).FollowWithCamera != nullptr) {
        CharacterSeams::Of(GetRuntime()).FollowWithCamera(*owner, *rig);
    }
    cameraAudioListener = rig->GetComponentInChildren<Engine::AudioListener>(true);
    // MakePlayer gave the character its own listener, so the rig's stays off until Die turns it
    // on.
    SetCameraListener(false);
}

int Character::PreviewIndex(CharacterName name)
{
    // The numbers are positions in the previews repository and do not follow the order of the
    // cases; a new character needs its own case or it ends in the exception below.
    switch (name) {
    case CharacterName::Mabel:
        return 1;
    case CharacterName::Bob:
        return 0;
    case CharacterName::Maria:
        return 6;
    case CharacterName::Victor:
        return 7;
    case CharacterName::Ray:
        return 5;
    case CharacterName::Pepper:
        return 4;
    case CharacterName::Jack:
        return 2;
    case CharacterName::Frank:
        return 3;
    case CharacterName::Kimbo:
        return 8;
    case CharacterName::Rob:
        return 9;
    }
    // A value with no known enum name is reported by its number instead.
    const std::string_view known = Engine::EnumToString(name);
    throw std::invalid_argument(Engine::Format(
        "No case for {} character", known.empty() ? std::to_string(static_cast<int>(name)) : std::string(known)));
}

std::string Character::GetPreview() const
{
    return CharacterPreviewsRepository::InScene(PreviewIndex(Name));
}

} // namespace Development::Characters
