#pragma once

#include "game/ui/FloatingLabel.h"
#include "game/weapons/Pool.h"

#include <string>

namespace Development::Ui {

// A fixed number of floating labels, all made when the pool is, so that
// showing one in a match never makes an object. A free label is taken first;
// when every label is in flight the one shown longest (about to fade out
// anyway) starts over with the new text.
class LabelPool {
public:
    LabelPool(FloatingLabel& original, int capacity, std::string name);

    // The label to show next; null when the pool could make none.
    FloatingLabel* Take();

private:
    Weapons::Pool<FloatingLabel> labels;
};

} // namespace Development::Ui
