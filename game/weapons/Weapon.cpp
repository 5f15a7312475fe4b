/*
 * Runs a weapon's magazine, reload and damage roll, mostly through its own events.
 * SetCurrentBulletsInHolder raises the count event, ReloadWhenEmpty hears it and at zero starts
 * the Reload routine, and FinishReload fills the magazine and raises OnReloaded. The first frame
 * reads the statistics by Name and then fills the magazine, so Name must be set before it.
 * CantShoot combines the reload time, the shot delay and the bullet count; of the two times only
 * the reload time is counted down here.
 */
#include "game/weapons/Weapon.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/characters/IInvisibility.h"
#include "game/characters/Transparency.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/Rounding.h"
#include "game/tuning/WeaponBulletsInHolderRepository.h"
#include "game/tuning/WeaponCriticalChanceRepository.h"
#include "game/tuning/WeaponDamageRepository.h"
#include "game/tuning/WeaponFireRateRepository.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/tuning/WeaponRangeRepository.h"
#include "game/tuning/WeaponReloadTimeRepository.h"
#include "game/weapons/IExplosionWeapon.h"
#include "game/weapons/IShooter.h"
#include "game/weapons/WeaponPreviewsRepository.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Development::Weapons {

using Events::EventManager;
namespace Tuned = Repositories;

void Weapon::OnCreated()
{
    if (barrel.Get() == nullptr) {
        Engine::Log::Warning("Нет компонента barrel.");
    }
    Renderers.Collect(*GetSceneObject());
    explosionWeapon = GetComponent<IExplosionWeapon>();
    auto* fading = GetComponent<Environment::Transparency>();
    transparency = fading != nullptr ? fading : &GetSceneObject()->AddComponent<Environment::Transparency>();
    OnHit.Add(this, &Weapon::CountTotalDamage);
    EventManager::OnWeaponOpenLevelGet.Add(this, &Weapon::SetWeaponOpenLevel);
    CurrentBulletInHolderChanged.Add(this, &Weapon::ReloadWhenEmpty);
    EventManager::OnCharacterSpawned.Add(this, &Weapon::OnCharacterSpawned);
    subscribed = true;
    shotBoostMultiplier = 1.0f;
}

void Weapon::OnEnabled()
{
    // A deactivated weapon lost its reload routine; an empty one starts again.
    // A new weapon is empty only until its first frame fills it: a reload
    // started now would still run then, and refill a later empty magazine early.
    reloadingRoutine = {};
    // The lost routine may have left time on this counter. With nothing counting it down,
    // CantShoot would stay true even for a weapon that still has bullets.
    CurrentReloadTime = 0.0f;
    if (currentBulletsInHolder <= 0 && HasStarted()) {
        StartReloadingProcess();
    }
}

void Weapon::OnFirstFrame()
{
    // The statistics come first because the fill uses MaxBulletsInHolder, which they may replace.
    ReadStatistics();
    InitDefaultBulletsAmount();
}

void Weapon::ReadStatistics()
{
    if (const auto* damage = Tuned::WeaponDamageRepository::Instance()) {
        SetBaseDamage(damage->GetWeaponDamage(Name));
    }
    // Dynamite takes no range from the repository and keeps the one it already has.
    if (const auto* ranges = Tuned::WeaponRangeRepository::Instance();
        ranges != nullptr && Name != WeaponNames::Dynamite) {
        SetRange(static_cast<float>(ranges->GetWeaponRange(Name)));
    }
    if (const auto* bullets = Tuned::WeaponBulletsInHolderRepository::Instance()) {
        MaxBulletsInHolder = bullets->GetWeaponBulletsInHolder(Name);
    }
    if (const auto* reload = Tuned::WeaponReloadTimeRepository::Instance()) {
        SetReloadTime(reload->GetWeaponReloadTime(Name));
    }
    if (const auto* fireRate = Tuned::WeaponFireRateRepository::Instance()) {
        ShotDelay = fireRate->GetWeaponFireRate(Name);
    }
    if (const auto* critical = Tuned::WeaponCriticalChanceRepository::Instance()) {
        CritChance = static_cast<float>(critical->GetWeaponCriticalChance(Name));
    }
}

void Weapon::OnDestroyed()
{
    // The flag is set at the end of OnCreated, so the handlers are removed only when they were
    // added, and only once.
    if (!subscribed) {
        return;
    }
    OnHit.Remove(this, &Weapon::CountTotalDamage);
    EventManager::OnWeaponOpenLevelGet.Remove(this, &Weapon::SetWeaponOpenLevel);
    CurrentBulletInHolderChanged.Remove(this, &Weapon::ReloadWhenEmpty);
    EventManager::OnCharacterSpawned.Remove(this, &Weapon::OnCharacterSpawned);
    subscribed = false;
}

void Weapon::SetBaseDamage(int value)
{
    if (value == baseDamage) {
        return;
    }
    baseDamage = value;
    DamageChanged.Raise(this, value);
}

int Weapon::Damage()
{
    // The critical factor applies before the final rounding: base damage 10, a shot boost of 1.5
    // and a Crit of 2 give 15, then 30 on a critical hit.
    float value = DrawDamage();
    if (CritChance > 0.0f && Engine::Random::Shared().Value() <= CritChance) {
        value *= Crit;
    }
    return Tuning::RoundHalfToEven(value);
}

float Weapon::DrawDamage() const
{
    // An explosive weapon's direct hit deals what its blast leaves, without the shot boost.
    if (const IExplosionWeapon* split = explosionWeapon.Get()) {
        // With a base damage of 20 and a blast share of 0.25 the direct hit keeps 15. This part is
        // rounded by itself, before any critical factor.
        return static_cast<float>(
            Tuning::RoundHalfToEven((1.0f - split->GetDamagePercentage()) * static_cast<float>(baseDamage)));
    }
    return shotBoostMultiplier * static_cast<float>(baseDamage);
}

void Weapon::SetOwner(Engine::SceneObject* value)
{
    owner = value;
    // Both lookups belong to the previous owner; once cleared, the next call of each accessor
    // searches the new one.
    ownerCollider.Reset();
    ownerInvisibility.Reset();
}

void Weapon::SetCurrentBulletsInHolder(int value)
{
    // The test sees the value as asked, before the clamp. With a maximum of 6 and 6 bullets
    // loaded, a call with 6 does nothing, while a call with 9 stores 6 again and still raises the
    // event.
    if (value == currentBulletsInHolder) {
        return;
    }
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    currentBulletsInHolder = std::clamp(value, 0, std::max(MaxBulletsInHolder, 0));
    CurrentBulletInHolderChanged.Raise(this, currentBulletsInHolder);
}

void Weapon::SetRange(float value)
{
    range = value;
    OnRangeChanged.Raise(this, value);
}

void Weapon::SetReloadTime(float value)
{
    reloadTime = std::max(value, 0.0f);
}

bool Weapon::CantShoot() const
{
    return CurrentReloadTime > 0.0f || CurrentShotDelay > 0.0f || currentBulletsInHolder <= 0;
}

void Weapon::StartReloadingProcess()
{
    // Two routines would both subtract from CurrentReloadTime and end the reload early.
    if (IsReloadRoutineRunning() || !GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    const Engine::RoutineHandle started = StartRoutine(Reload());
    // A reload of no time has already finished inside StartRoutine.
    if (GetSceneObject()->GetScene()->GetRuntime()->Routines().IsRunning(started)) {
        // Storing a finished handle could also overwrite that of a new reload, begun by an
        // OnReloaded listener during the call above.
        reloadingRoutine = started;
    }
}

bool Weapon::IsReloadRoutineRunning() const
{
    // A set handle is not proof enough, because a routine stopped from outside does not pass
    // through FinishReload, which clears it.
    return !reloadingRoutine.IsNull() &&
           GetSceneObject()->GetScene()->GetRuntime()->Routines().IsRunning(reloadingRoutine);
}

Engine::Routine Weapon::Reload()
{
    CurrentReloadTime = reloadTime;
    // The first frame's time is taken off before the first wait. A reload of 1 second at 0.25 a
    // frame goes 0.75, 0.5, 0.25, 0 and finishes after the fourth wait. During that last wait the
    // time is already 0, and an empty magazine alone keeps CantShoot true.
    while (CurrentReloadTime > 0.0f) {
        CurrentReloadTime -= Engine::Time::DeltaTime();
        co_await Engine::WaitFrame{};
    }
    FinishReload();
}

void Weapon::FinishReload()
{
    // Cleared first, so a listener that empties the magazine again gets a new reload.
    reloadingRoutine = {};
    // The magazine is full before OnReloaded is raised, so its listeners already see the new
    // count.
    InitDefaultBulletsAmount();
    OnReloaded.Raise(this);
}

void Weapon::ReloadWhenEmpty(Weapon*, int amount)
{
    if (amount <= 0) {
        StartReloadingProcess();
    }
}

void Weapon::OnCharacterSpawned(Characters::Character* character)
{
    if (character == nullptr || owner.Get() == nullptr || character->GetSceneObject() != owner.Get()) {
        return;
    }
    CurrentShotDelay = 0.0f;
    // A reload still under way finds no time left at its next step, leaves its loop and ends
    // through FinishReload, so OnReloaded is still raised then.
    CurrentReloadTime = 0.0f;
    InitDefaultBulletsAmount();
}

void Weapon::CountTotalDamage(Weapon*, Engine::SceneObject*, Engine::Vector3)
{
    TotalDamage += Damage();
}

Engine::Transform* Weapon::GetBarrel() const
{
    Engine::SceneObject* object = barrel.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

void Weapon::SetWeaponOpenLevel()
{
    if (const auto* levels = Tuned::WeaponOpenLevelRepository::Instance()) {
        AvailableFromLevel = levels->GetWeaponOpenLevel(Name);
    }
}

int Weapon::PreviewIndex(std::string_view weaponName)
{
    // The position in this array is the picture's index in the scene's repository: Coach gives 1.
    // Reordering one without the other shows wrong pictures.
    static constexpr std::array<std::string_view, 12> Pictured{
        WeaponNames::BigBoy,    WeaponNames::Coach,     WeaponNames::Wesson, WeaponNames::Tesla,
        WeaponNames::Typer,     WeaponNames::Quadzooka, WeaponNames::Siege,  WeaponNames::Colorado,
        WeaponNames::Destroyer, WeaponNames::Rowdy,     WeaponNames::Rang,   WeaponNames::Pyromancer};
    const auto found = std::find(Pictured.begin(), Pictured.end(), weaponName);
    if (found == Pictured.end()) {
        throw std::invalid_argument("No case for " + std::string(weaponName) + " weapon");
    }
    return static_cast<int>(found - Pictured.begin());
}

std::string Weapon::GetPreview() const
{
    return WeaponPreviewsRepository::InScene(PreviewIndex(Name));
}

Engine::Collider* Weapon::OwnerCollider()
{
    // A failed lookup is not remembered: an owner without a collider is searched again at each
    // call, and one added later is found.
    if (ownerCollider.Get() == nullptr && owner.Get() != nullptr) {
        ownerCollider = owner->GetComponent<Engine::Collider>();
    }
    return ownerCollider.Get();
}

Characters::IInvisibility* Weapon::OwnerInvisibility()
{
    if (ownerInvisibility.Get() == nullptr && owner.Get() != nullptr) {
        ownerInvisibility = owner->GetComponent<Characters::IInvisibility>();
    }
    return ownerInvisibility.Get();
}

} // namespace Development::Weapons
