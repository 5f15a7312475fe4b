/*
 * Gives a collected gem's points to the body that took it and later brings the gem back. At the
 * first frame the repository, when there is one, replaces the component's own times and points.
 * Each scoring collection then adds the points, raises the event, hides the gem and starts a
 * routine that waits and shows it again.
 */
#include "game/match/ScoreGemPickup.h"

#include "engine/core/Random.h"
#include "game/match/Score.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/shell/EventManager.h"

namespace Development::Match {

using Events::EventManager;

void ScoreGemPickup::OnFirstFrame()
{
    Pickup::OnFirstFrame();
    if (const auto* repository = Repositories::PickupRepository::Instance()) {
        RespawnTimeFrom = repository->GemRespawnTimeFrom();
        RespawnTimeTo = repository->GemRespawnTimeTo();
        Score = repository->ExpForGem();
    }
}

void ScoreGemPickup::OnCollected(Engine::SceneObject& body)
{
    Match::Score* score = body.GetComponent<Match::Score>();
    if (score == nullptr) {
        return; // the effect showed, but there is nobody to give points to
    }
    score->AddScore(Score);
    EventManager::ScoreGemPickedUp.Raise(this, score);
    SetActive(false);
    StartRoutine(RespawnScoreGem());
}

Engine::Routine ScoreGemPickup::RespawnScoreGem()
{
    // Bounds of 10 and 20 give a wait of 10 to 19 seconds.
    const int seconds = Engine::Random::Shared().Range(RespawnTimeFrom, RespawnTimeTo);
    co_await Engine::WaitSeconds{static_cast<float>(seconds)};
    SetActive(true);
    EventManager::ScoreGemSpawned.Raise(this);
}

} // namespace Development::Match
