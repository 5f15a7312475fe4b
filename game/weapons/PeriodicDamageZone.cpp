/*
 * Hurts receivers standing in trigger zones by way of one list of records shared by the zones of a
 * runtime. Entering appends the zone to the receiver's record, and leaving or disabling takes it
 * out, so the front entry is the one that has been there longest. On each frame a zone ticks only
 * the records it is at the front of, which lets a single timer per target serve overlapping zones.
 * A zone ticks only while it has an owner with a receiver, and it switches its object off after
 * Duration.
 */
#include "game/weapons/PeriodicDamageZone.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/characters/ITakeDamage.h"
#include "game/shell/EventManager.h"
#include "game/weapons/DamageOverTime.h"
#include "game/weapons/repositories/PeriodicDamageRepository.h"

#include <algorithm>

namespace Development::Weapons {

using Characters::ITakeDamage;

namespace {

// Every receiver that ever entered a zone of the runtime.
struct DamageTicks {
    std::vector<TargetDamageTick> Records;
};

ITakeDamage* ReceiverOf(const Engine::Collider& collider)
{
    return collider.GetSceneObject()->GetComponent<ITakeDamage>();
}

} // namespace

std::vector<TargetDamageTick>& PeriodicDamageZone::TargetsDamageTick(Engine::Runtime& runtime)
{
    // Kept in the runtime rather than in a static, so the records of one runtime do not reach
    // another.
    return runtime.State<DamageTicks>().Records;
}

TargetDamageTick* PeriodicDamageZone::FindRecord(Engine::Runtime& runtime, const ITakeDamage* target)
{
    for (TargetDamageTick& record : TargetsDamageTick(runtime)) {
        if (record.Target.Get() == target) {
            return &record;
        }
    }
    return nullptr;
}

const TargetDamageTick* PeriodicDamageZone::RecordOf(Engine::Runtime& runtime, const ITakeDamage& target)
{
    return FindRecord(runtime, &target);
}

// Records stay for as long as their target exists, so a target that comes
// back keeps its timer; those of targets that are gone make room.
TargetDamageTick& PeriodicDamageZone::RecordFor(Engine::Runtime& runtime, ITakeDamage& target)
{
    if (TargetDamageTick* found = FindRecord(runtime, &target)) {
        return *found;
    }
    std::vector<TargetDamageTick>& records = TargetsDamageTick(runtime);
    // Pruning waits until a new record is needed. Erasing and appending can both move records, so
    // a reference or pointer from an earlier call must not be kept across this one.
    std::erase_if(records, [](const TargetDamageTick& record) { return record.Target.Get() == nullptr; });
    TargetDamageTick& made = records.emplace_back();
    made.Target = &target;
    made.Zones.reserve(4);
    return made;
}

void PeriodicDamageZone::ListenForDeaths()
{
    // A static local is initialized once per process, so however many zones are enabled there is a
    // single listener. It stays for good and therefore captures no zone.
    static const bool Listening = [] {
        Events::EventManager::OnCharacterDead.Add(
            [](Characters::Character* character, Characters::IDamageable* damageable) {
                PeriodicDamageZone::OnCharacterDead(character, damageable);
            });
        return true;
    }();
    (void)Listening;
}

void PeriodicDamageZone::OnCharacterDead(Characters::Character* character, Characters::IDamageable*)
{
    TargetDamageTick* record = character != nullptr ? FindRecord(character->GetRuntime(), character) : nullptr;
    if (record != nullptr) {
        record->Zones.clear();
        // With the timer at zero, the next zone entered must run a full Delay before it hurts.
        record->TickTimer = 0.0f;
    }
}

void PeriodicDamageZone::OnSetOwner(Engine::SceneObject* value)
{
    if (value == ownerObject.Get()) {
        return;
    }
    ownerObject = value;
    ownerTakeDamage = value != nullptr ? value->GetComponent<ITakeDamage>() : nullptr;
}

// The tuned values are read before the first lifetime is scheduled, so the
// first zone of a shooter lasts as long as every later one.
void PeriodicDamageZone::OnEnabled()
{
    ListenForDeaths();
    if (!tableRead) {
        ReadTable();
        tableRead = true;
    }
    StartRoutine(DisableAfter(Duration));
}

void PeriodicDamageZone::ReadTable()
{
    const auto* table = Repositories::PeriodicDamageRepository::Instance();
    if (table == nullptr) {
        Engine::Log::Warning(
            Engine::Format("No PeriodicDamageRepository is live: \"{}\" keeps its editor values", Name));
        return;
    }
    const Repositories::PeriodicDamageParams tuned = table->GetPeriodicDamage(Name);
    Duration = tuned.Duration;
    Delay = tuned.Delay;
    baseDamage = tuned.Damage;
}

Engine::Routine PeriodicDamageZone::DisableAfter(float seconds)
{
    co_await Engine::WaitSeconds{seconds};
    GetSceneObject()->SetActive(false);
}

void PeriodicDamageZone::OnDisabled()
{
    // Takes out every entry of this zone: a receiver with several colliders inside may have put it
    // there more than once.
    for (TargetDamageTick& record : TargetsDamageTick(GetRuntime())) {
        std::erase_if(record.Zones, [this](const Engine::Ref<PeriodicDamageZone>& zone) { return zone.Get() == this; });
    }
}

void PeriodicDamageZone::OnTriggerEnter(Engine::Collider& other)
{
    if (ITakeDamage* receiver = ReceiverOf(other)) {
        RecordFor(GetRuntime(), *receiver).Zones.emplace_back(this);
    }
}

void PeriodicDamageZone::OnTriggerExit(Engine::Collider& other)
{
    if (TargetDamageTick* record = FindRecord(GetRuntime(), ReceiverOf(other))) {
        // One exit removes one entry. With two colliders of a receiver inside, the first to leave
        // keeps the other's entry in place, and the target is still hurt.
        const auto found =
            std::find_if(record->Zones.begin(), record->Zones.end(),
                         [this](const Engine::Ref<PeriodicDamageZone>& zone) { return zone.Get() == this; });
        if (found != record->Zones.end()) {
            record->Zones.erase(found);
        }
    }
}

// A delay that is not above 0 would tick every frame: such a zone hurts nobody.
void PeriodicDamageZone::OnFrame()
{
    const ITakeDamage* self = ownerTakeDamage.Get();
    if (self == nullptr || !(Delay > 0.0f)) {
        return;
    }
    std::vector<TargetDamageTick>& records = TargetsDamageTick(GetRuntime());
    // By index: a tick may kill, and the death empties that target's zones.
    for (size_t i = 0; i < records.size(); ++i) {
        // Passing over all but the front zone keeps TickTimer from advancing twice a frame where
        // zones overlap.
        if (records[i].Target.Get() == self || records[i].Zones.empty() || records[i].Zones.front().Get() != this) {
            continue;
        }
        Tick(records[i]);
    }
}

void PeriodicDamageZone::Tick(TargetDamageTick& record)
{
    // The timer belongs to the target, not the zone: with a Delay of 0.5, one who left at 0.3 is
    // hurt once 0.2 more seconds have built up after coming back. A zone that moves to the front
    // goes on from the same value, measured against its own Delay.
    if (record.TickTimer >= Delay) {
        record.TickTimer = 0.0f;
        if (ITakeDamage* target = record.Target.Get()) {
            DealDamageOverTime(*target, *this);
        }
    }
    // A tick that killed has already wiped the record.
    if (!record.Zones.empty()) {
        record.TickTimer += Engine::Time::DeltaTime();
    }
}

} // namespace Development::Weapons
