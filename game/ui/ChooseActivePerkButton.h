#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Development::Ui {

// One ability on offer: its square icon and name; a tap chooses it.
class ChooseActivePerkButton : public Engine::ComponentOf<ChooseActivePerkButton> {
public:
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> Title;
    // The ability shown, by its index among those offered; -1 for none.
    int activePerk = -1;

    template <class F>
    static void Fields(F& f)
    {
        f("Button", &ChooseActivePerkButton::Button);
        f("Icon", &ChooseActivePerkButton::Icon);
        f("Title", &ChooseActivePerkButton::Title);
    }
};

} // namespace Development::Ui
