/*
 * Fills the panel from a reward through RewardPresentation and switches its scene object on or
 * off.
 */
#include "game/daily/RewardReceivedUi.h"

#include "game/daily/RewardPresentation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Development::Daily {

void RewardReceivedUi::SetReward(const Reward& reward)
{
    // Stored before the widgets are touched, so the getters answer even when no image or text is
    // attached.
    sprite = RewardPresentation::Sprite(reward);
    amountLine = RewardPresentation::AmountLine(reward);
    if (RewardImage) {
        RewardImage->SetSprite(sprite);
    }
    if (AmountText) {
        AmountText->Value = amountLine;
    }
}

void RewardReceivedUi::SetVisibility(bool visibility)
{
    GetSceneObject()->SetActive(visibility);
}

} // namespace Development::Daily
