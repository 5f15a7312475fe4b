#pragma once

#include "engine/core/ComponentOf.h"

namespace App {

// Without a window nobody can press the match screen's buttons, so a match
// played headless from the command line has them pressed after a pause that
// lets each screen be seen in a log: the game-over panel's leave button once
// the match has finished, the statistics panel's menu button once it has
// been left.
class HeadlessScreens : public Engine::ComponentOf<HeadlessScreens> {
public:
    float LeaveAfterFinish = 4.0f;
    float MenuAfterLeave = 1.5f;

protected:
    void OnFrame() override;

private:
    float finishedFor = 0.0f;
    float leftFor = 0.0f;
    bool menuAsked = false;
};

} // namespace App
