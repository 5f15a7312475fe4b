#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Development::Ui {

// One line of the kill feed: who killed whom.
class KillfeedLine : public Engine::ComponentOf<KillfeedLine> {
public:
    Engine::Ref<Engine::Text> KillerName;
    Engine::Ref<Engine::Text> VictimName;

    template <class F>
    static void Fields(F& f)
    {
        f("KillerName", &KillfeedLine::KillerName);
        f("VictimName", &KillfeedLine::VictimName);
    }
};

} // namespace Development::Ui
