#include "game/abilities/ShieldPerk.h"

#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/Shield.h"
#include "game/characters/StatusEffects.h"

#include <algorithm>

namespace Development::Abilities {

Engine::Routine ShieldPerk::StartPerkProcess(Characters::Character& player)
{
    Characters::Shield* shield = player.GetComponent<Characters::Shield>();
    if (shield == nullptr) {
        shield = &player.GetSceneObject()->AddComponent<Characters::Shield>();
    }
    if (const Engine::SceneObject* bubble = shieldVfx.Get()) {
        shield->AddShield(*bubble);
    }
    Characters::StatusEffects::RaiseShield(player);
    co_return;
}

// Counted on the scaled clock from the trigger: the blinks start
// blinkingZoneTime before the end, hiding first. A blinkTime of zero or
// less blinks every frame, never more than once a frame.
Engine::Routine ShieldPerk::WhilePerkActive(Characters::Character& player)
{
    Characters::Shield* shield = player.GetComponent<Characters::Shield>();
    const float start = Engine::Time::SinceStart();
    float nextBlink = GetDuration() - blinkingZoneTime;
    bool shown = true;
    co_await Engine::WaitSeconds{SteadyTime};
    while (shield != nullptr && shield->IsActive) {
        const float elapsed = Engine::Time::SinceStart() - start;
        if (elapsed >= nextBlink) {
            nextBlink = std::max(nextBlink + blinkTime, elapsed);
            shown = !shown;
            shield->SetVfxState(shown);
        }
        co_await Engine::WaitFrame{};
    }
}

void ShieldPerk::StopPerkProcess(Characters::Character& player)
{
    if (player.GetComponent<Characters::Shield>() != nullptr) {
        Characters::StatusEffects::LowerShield(player);
    }
}

} // namespace Development::Abilities
