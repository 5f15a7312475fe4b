/*
 * Searches the touches in order; the pointer lasts only until Touches next changes.
 */
#include "engine/input/InputFrame.h"

namespace Engine {

const Touch* InputFrame::FindTouch(int id) const
{
    for (const Touch& touch : Touches) {
        if (touch.Id == id) {
            return &touch;
        }
    }
    return nullptr;
}

} // namespace Engine
