#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Development::Ui {

class PointerHoldHandler;

// A control that shrinks while it is held: to ScaleFactor of its size in a
// tenth of a second, and back as fast when let go.
class PointerHoldZoom : public Engine::ComponentOf<PointerHoldZoom> {
public:
    static constexpr float ZoomPerSecond = 10.0f;

    float ScaleFactor = 0.9f;

    template <class F>
    static void Fields(F& f)
    {
        f("ScaleFactor", &PointerHoldZoom::ScaleFactor);
    }

    float Progress() const { return t; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<PointerHoldHandler> pointerHoldHandler;
    Engine::Vector2 startSize;
    float t = 0.0f;
};

} // namespace Development::Ui
