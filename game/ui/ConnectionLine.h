/*
 * Gives a join line's text a direct reference, so that ConnectedPlayersUi can fill it without
 * searching the line's children.
 */
#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Development::Ui {

// One join notice: "<name> joined."
class ConnectionLine : public Engine::ComponentOf<ConnectionLine> {
public:
    Engine::Ref<Engine::Text> PlayerName;

    template <class F>
    static void Fields(F& f)
    {
        f("PlayerName", &ConnectionLine::PlayerName);
    }
};

} // namespace Development::Ui
