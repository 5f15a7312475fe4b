/*
 * Runs a label from Show to switch-off. Show stores the colour, anchor and optional target, resets
 * the age and switches the object on; OnAfterFrame then ages, moves and fades it until Duration is
 * over or its target is gone. Position and alpha are computed afresh from the age, so nothing
 * accumulates between frames.
 */
#include "game/ui/FloatingLabel.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/ui/UiText.h"

#include <algorithm>

namespace Development::Ui {

void FloatingLabel::Show(std::string_view text, const Engine::Color& tint, const Engine::Vector3& position,
                         const Engine::SceneObject* follow)
{
    UiText::Set(Label.Get(), text);
    color = tint;
    start = position;
    target = const_cast<Engine::SceneObject*>(follow);
    // Kept apart from the target, since a null target alone could mean that none was given or that
    // it has since gone.
    following = follow != nullptr;
    age = 0.0f;
    GetSceneObject()->SetActive(true);
    Place();
    Paint(1.0f);
}

void FloatingLabel::ShowNumber(long long value, bool withSign, const Engine::Color& tint,
                               const Engine::Vector3& position, const Engine::SceneObject* follow)
{
    std::array<char, 24> digits{};
    const auto written = withSign ? fmt::format_to_n(digits.data(), digits.size(), "{:+}", value)
                                  : fmt::format_to_n(digits.data(), digits.size(), "{}", value);
    // format_to_n reports the untruncated length, so it is capped at the buffer's size.
    Show(std::string_view(digits.data(), std::min(digits.size(), written.size)), tint, position, follow);
}

// After every per-frame step, so it is placed where the camera has just moved to.
void FloatingLabel::OnAfterFrame()
{
    age += Engine::Time::DeltaTime();
    if (age >= Duration || (following && target.Get() == nullptr)) {
        GetSceneObject()->SetActive(false);
        return;
    }
    Place();
    const float fadeStart = Duration * FadeFrom;
    // With the defaults the fade starts at 0.8 × 0.55 = 0.44 s; at 0.62 s alpha is 1 - 0.18 / 0.36
    // = 0.5.
    Paint(age <= fadeStart ? 1.0f : 1.0f - (age - fadeStart) / std::max(Duration - fadeStart, 1e-4f));
}

void FloatingLabel::Place()
{
    const Engine::Camera* camera = Engine::Camera::MainOf(GetRuntime());
    const Engine::Vector3 up = camera != nullptr ? camera->GetTransform().Up() : Engine::Vector3::Up();
    Engine::Vector3 base = start;
    if (const Engine::SceneObject* followed = target.Get(); following && followed != nullptr) {
        // While following, start is an offset from the target, not a world position.
        base = followed->GetTransform().GetPosition() + start;
    }
    GetTransform().SetPosition(base + up * (Speed * age));
}

void FloatingLabel::Paint(float alpha) const
{
    // The text's shadow fades with it.
    if (Engine::Text* text = Label.Get()) {
        text->Color = {color.r, color.g, color.b, color.a * alpha};
    }
}

} // namespace Development::Ui
