/*
 * Sums the player's movement frame by frame. A spawn event hands over the character and clears the
 * last position; from then on CalcDistance, called through UpdateCaller, adds the straight line
 * from the last position to the current one. Retiring removes the callback and drops the
 * character.
 */
#include "game/daily/RunDistanceQuest.h"

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/daily/UpdateCaller.h"
#include "game/shell/EventManager.h"

namespace Development::DailyQuests {

std::string RunDistanceQuest::GetDescription() const
{
    return Engine::Format("Run {} meters", TargetValue);
}

void RunDistanceQuest::StartCounting()
{
    Listen(Events::EventManager::OnCharacterSpawned,
           [this](Characters::Character* spawned) { OnPlayerSpawned(spawned); });
    UpdateCaller::AddUpdateCallback(this, &RunDistanceQuest::CalcDistance);
    OnRetire([this] {
        UpdateCaller::RemoveUpdateCallback(this, &RunDistanceQuest::CalcDistance);
        character.Reset();
    });
}

void RunDistanceQuest::OnPlayerSpawned(Characters::Character* spawned)
{
    if (IsPlayer(spawned)) {
        character = spawned;
        lastPos = Engine::Vector3::Zero();
    }
}

void RunDistanceQuest::CalcDistance()
{
    Characters::Character* runner = character.Get();
    if (runner == nullptr) {
        return;
    }
    const Engine::Vector3 position = runner->GetSceneObject()->GetTransform().GetPosition();
    // Zero means no sample since the spawn, so the first frame adds 0; a step from (3,0,4) to
    // (3,0,5) then adds 1.
    if (lastPos.SqrMagnitude() < 1e-10f) {
        lastPos = position;
    }
    IncreaseCurrentValue(Engine::Vector3::Distance(lastPos, position));
    lastPos = position;
}

} // namespace Development::DailyQuests
