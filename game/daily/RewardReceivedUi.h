/*
 * A panel holding references to its two widgets and a copy of what it last showed. SetReward fills
 * both, while visibility is switched separately, so filling the panel does not open it.
 */
#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Development::Daily {

class Reward;

// The panel that shows a reward just received: its picture and amount line.
class RewardReceivedUi : public Engine::ComponentOf<RewardReceivedUi> {
public:
    // Either widget may be unset; SetReward then skips it.
    Engine::Ref<Engine::Image> RewardImage;
    Engine::Ref<Engine::Text> AmountText;

    template <class F>
    static void Fields(F& f)
    {
        f("RewardImage", &RewardReceivedUi::RewardImage);
        f("AmountText", &RewardReceivedUi::AmountText);
    }

    void SetReward(const Reward& reward);
    void SetVisibility(bool visibility);

    const std::string& AmountLine() const { return amountLine; }
    const std::string& Sprite() const { return sprite; }

private:
    // The texts of the last SetReward call, empty before the first.
    std::string amountLine;
    std::string sprite;
};

} // namespace Development::Daily
