/*
 * Hands out floating labels from a fixed pool, preferring one that is inactive in the hierarchy
 * and otherwise the one with the greatest age.
 */
#include "game/ui/LabelPool.h"

#include "game/ui/FloatingLabel.h"

namespace Development::Ui {

LabelPool::LabelPool(FloatingLabel& original, int capacity, std::string name)
    : labels(original, capacity, std::move(name))
{
}

FloatingLabel* LabelPool::Take()
{
    FloatingLabel* oldest = nullptr;
    for (const Engine::Ref<FloatingLabel>& entry : labels.GetPool()) {
        FloatingLabel* label = entry.Get();
        if (label == nullptr) {
            continue;
        }
        if (!label->GetSceneObject()->IsActiveInHierarchy()) {
            return label;
        }
        // The strict comparison means that of equally old labels the first in the pool wins.
        if (oldest == nullptr || label->Age() > oldest->Age()) {
            oldest = label;
        }
    }
    return oldest;
}

} // namespace Development::Ui
