#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Development::Ui {

// One line of the live top three: nickname, score and place over a coloured band.
class LeaderboardPlace : public Engine::ComponentOf<LeaderboardPlace> {
public:
    Engine::Ref<Engine::Text> Nickname;
    Engine::Ref<Engine::Text> Score;
    Engine::Ref<Engine::Text> Place;
    Engine::Ref<Engine::Image> Image;

    template <class F>
    static void Fields(F& f)
    {
        f("Nickname", &LeaderboardPlace::Nickname);
        f("Score", &LeaderboardPlace::Score);
        f("Place", &LeaderboardPlace::Place);
        f("Image", &LeaderboardPlace::Image);
    }
};

} // namespace Development::Ui
