#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Color.h"

namespace Engine {

class RectTransform;
class UiDrawList;
struct UiNode;

// Something a canvas draws for its element: an image or a text. One per
// element. A graphic that is a raycast target catches touches over its box,
// so what lies under it does not get them.
class Graphic : public ComponentOf<Graphic> {
public:
    Engine::Color Color = Engine::Color::White();
    bool RaycastTarget = true;

    template <class F>
    static void Fields(F& f)
    {
        f("Color", &Graphic::Color);
        f("RaycastTarget", &Graphic::RaycastTarget);
    }

    // The tint a button or other control lays over the colour for its state.
    void SetStateTint(const Engine::Color& tint) { stateTint = tint; }
    Engine::Color GetStateTint() const { return stateTint; }
    Engine::Color ShownColor() const;

    virtual void Draw(UiDrawList& list, const UiNode& node) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Color stateTint = Engine::Color::White();
    Ref<RectTransform> attachedTo;
};

} // namespace Engine
