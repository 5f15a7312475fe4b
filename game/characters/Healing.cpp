/*
 * Heals a character in timed steps through a routine that wakes every frame and adds health once
 * enough time has gathered. StartHealing stops a running routine before it starts the next, so
 * healRoutine tracks one heal at a time. The effect is optional: without one the healing works the
 * same.
 */
#include "game/characters/Healing.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"

namespace Development::Characters {

namespace {

constexpr Engine::Vector3 HealPlace{0.0f, 0.3f, 0.0f};
constexpr float HealScale = 2.0f;

} // namespace

void Healing::OnCreated()
{
    character = GetComponent<Character>();
}

void Healing::SetHealVfx(const Engine::SceneObject& effect)
{
    if (healVfx.Get() != nullptr) {
        return;
    }
    Engine::SceneObject& made = Engine::Runtime::Current().Instantiate(effect, &GetTransform());
    made.GetTransform().SetLocalPosition(HealPlace);
    made.GetTransform().SetLocalScale(Engine::Vector3::One() * HealScale);
    made.SetActive(false);
    healVfx = &made;
}

void Healing::StartHealing(float duration, int times, int healTotal)
{
    if (!healRoutine.IsNull()) {
        StopRoutine(healRoutine);
        healRoutine = {};
    }
    if (times <= 0) {
        // A heal stopped above never reaches its own closing ShowEffect(false), so the effect is
        // hidden here.
        ShowEffect(false);
        return;
    }
    healRoutine = StartRoutine(HealRoutine(duration, times, healTotal));
}

Engine::Routine Healing::HealRoutine(float duration, int times, int healTotal)
{
    ShowEffect(true);
    const float step = duration / static_cast<float>(times);
    // Whole division: 100 in 3 steps gives 33 each, 99 in all.
    const int amount = healTotal / times;
    int done = 1;
    float timer = 0.0f;
    while (done <= times) {
        Character* self = character.Get();
        if (self == nullptr || self->IsDead) {
            break;
        }
        timer += Engine::Time::DeltaTime();
        if (timer >= step) {
            ++done;
            // Starting again from 0 drops the overshoot, and a frame heals at most one step: with
            // a step of 0.5 and frames of 0.2 seconds, each heal comes after 0.6 seconds.
            timer = 0.0f;
            self->SetHealth(self->GetHealth() + amount);
        }
        co_await Engine::WaitFrame{};
    }
    ShowEffect(false);
    healRoutine = {};
}

void Healing::OnDisabled()
{
    ShowEffect(false);
}

void Healing::ShowEffect(bool shown) const
{
    if (Engine::SceneObject* effect = healVfx.Get()) {
        effect->SetActive(shown);
    }
}

} // namespace Development::Characters
