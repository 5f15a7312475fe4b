/*
 * Words the kill quest and counts kills through the OnCharacterDead event, adding one for each
 * death whose source is owned by the player.
 */
#include "game/daily/MakeFragsQuest.h"

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IOwnedBy.h"

#include <stdexcept>

namespace Development::DailyQuests {

std::string MakeFragsQuest::GetDescription() const
{
    switch (GetQuestTimeType()) {
    case QuestTimeType::Game:
        return Engine::Format("Make {} kills in a match", TargetValue);
    case QuestTimeType::Generally:
        return Engine::Format("Make {} kills", TargetValue);
    }
    throw std::out_of_range("");
}

void MakeFragsQuest::StartCounting()
{
    Listen(Events::EventManager::OnCharacterDead, [this](Characters::Character*, Characters::IDamageable* source) {
        // The damage source is traced to its owner. A null source, one that is not an IOwnedBy, or
        // one without an owner adds nothing to the quest.
        const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(source);
        Engine::SceneObject* owner = owned != nullptr ? owned->GetOwner() : nullptr;
        if (owner != nullptr && IsPlayer(owner->GetComponent<Characters::Character>())) {
            IncreaseCurrentValue(1.0f);
        }
    });
}

} // namespace Development::DailyQuests
