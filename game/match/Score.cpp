/*
 * Keeps one character's points and level and announces their changes. A death on the hub reaches
 * OnDie, which credits the kill through AddScore if this character owns the source. AddScore then
 * goes through both setters, which store the value before raising the event, so listeners read the
 * new one.
 */
#include "game/match/Score.h"

#include "game/characters/IDamageable.h"
#include "game/match/LevelRepository.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IOwnedBy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Development::Match {

using Events::EventManager;

void Score::OnCreated()
{
    SetCurrentLvl(1);
    EventManager::OnCharacterDead.Add(this, &Score::OnDie);
    listening = true;
}

void Score::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &Score::OnDie);
        listening = false;
    }
}

void Score::SetCurrentLvl(int level)
{
    currentLvl = level;
    EventManager::OnPlayerLevelChanged.Raise(GetSceneObject(), level);
}

void Score::SetCurrentScore(int score)
{
    // Stores the score alone; levels are checked only in AddScore.
    currentScore = score;
    EventManager::OnPlayerScoreChanged.Raise(GetSceneObject(), score);
}

void Score::AddScore(int points)
{
    // Summed in 64 bits because two ints can overflow: 2147483600 plus 150 is held at 2147483647.
    const int64_t sum = static_cast<int64_t>(currentScore) + points;
    SetCurrentScore(
        static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    // A threshold held at the int limit is out of reach, so a score held there stops climbing.
    for (int next = LevelRepository::GetExpToNewLevel(currentLvl);
         currentScore >= next && next < std::numeric_limits<int>::max();
         next = LevelRepository::GetExpToNewLevel(currentLvl)) {
        // One step at a time, so a large gain raises an event for each level passed. Losing points
        // never lowers the level.
        SetCurrentLvl(currentLvl + 1);
    }
}

void Score::OnDie(Characters::Character* /*dead*/, Characters::IDamageable* source)
{
    // A null source, or one that has no owner interface, gives null here and scores nothing.
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(source);
    if (owned != nullptr && owned->GetOwner() == GetSceneObject()) {
        AddScore(ScorePerKill);
    }
}

} // namespace Development::Match
