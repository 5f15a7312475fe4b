#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace Engine {
class Text;
}

namespace Development::Ui {

// A short text floating in the world on its own world canvas (a damage
// number, a pickup's "+1"): it rises along the camera's up at Speed, fades
// over the last part of Duration, and then goes back to its pool (its object
// is switched off). It can ride along with a moving target.
class FloatingLabel : public Engine::ComponentOf<FloatingLabel> {
public:
    float Speed = 1.5f;
    float Duration = 0.8f;
    // The share of Duration after which it starts to fade.
    float FadeFrom = 0.55f;
    Engine::Ref<Engine::Text> Label;

    template <class F>
    static void Fields(F& f)
    {
        f("Speed", &FloatingLabel::Speed);
        f("Duration", &FloatingLabel::Duration);
        f("FadeFrom", &FloatingLabel::FadeFrom);
        f("Label", &FloatingLabel::Label);
    }

    // Starts it at `position`, or above `follow` by `position` when one is given.
    void Show(std::string_view text, const Engine::Color& color, const Engine::Vector3& position,
              const Engine::SceneObject* follow = nullptr);
    // The same with a number, written with its sign when `signed` (a pickup's "+30").
    void ShowNumber(long long value, bool withSign, const Engine::Color& color, const Engine::Vector3& position,
                    const Engine::SceneObject* follow = nullptr);
    float Age() const { return age; }

protected:
    void OnAfterFrame() override;

private:
    void Place();
    void Paint(float alpha) const;

    Engine::Ref<Engine::SceneObject> target;
    Engine::Vector3 start;
    Engine::Color color = Engine::Color::White();
    float age = 0.0f;
    bool following = false;
};

} // namespace Development::Ui
