#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Development::Ui {

// One perk of a level-up offer: its picture and name; a tap chooses it once
// the offer's pictures have settled on it.
class PerkOfferButton : public Engine::ComponentOf<PerkOfferButton> {
public:
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> Title;
    // The perk it settled on, by its index in the perks on offer; -1 while none.
    int perk = -1;

    template <class F>
    static void Fields(F& f)
    {
        f("Button", &PerkOfferButton::Button);
        f("Icon", &PerkOfferButton::Icon);
        f("Title", &PerkOfferButton::Title);
    }
};

} // namespace Development::Ui
