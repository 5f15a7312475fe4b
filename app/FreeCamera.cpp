/*
 * Gives a scene without a camera one that the player can move over the ground. AddWhenMissing
 * builds the camera object and its caption; from then on OnFrame checks whether this camera is the
 * one drawing, shows or hides the caption to match, and changes Focus and Distance from the input.
 * Place turns those two values into a position, so a change to either shows only after Place has
 * run.
 */
#include "app/FreeCamera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CaptionLine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace App {

namespace {

constexpr float ZoomPerNotch = 0.85f;
constexpr float PanSpeedPerDistance = 0.8f; // ground units a second per unit of distance

Engine::Vector3 PanInput()
{
    using Engine::Input;
    using Engine::Key;
    const float right = (Input::IsKeyDown(Key::D) || Input::IsKeyDown(Key::Right) ? 1.0f : 0.0f) -
                        (Input::IsKeyDown(Key::A) || Input::IsKeyDown(Key::Left) ? 1.0f : 0.0f);
    const float forward = (Input::IsKeyDown(Key::W) || Input::IsKeyDown(Key::Up) ? 1.0f : 0.0f) -
                          (Input::IsKeyDown(Key::S) || Input::IsKeyDown(Key::Down) ? 1.0f : 0.0f);
    // Opposite keys cancel out. Normalizing keeps a diagonal pan, with two keys held, as fast as a
    // straight one.
    return Engine::Vector3{right, 0.0f, forward}.Normalized();
}

} // namespace

void FreeCamera::AddWhenMissing(Engine::Runtime& runtime)
{
    if (Engine::Camera::MainOf(runtime) != nullptr) {
        return;
    }
    Engine::SceneObject& object = runtime.CreateObject("Free Camera");
    runtime.KeepAcrossLoads(object);
    object.AddComponent<Engine::Camera>().Depth = -100;
    object.AddComponent<FreeCamera>();
    AddCaption(runtime, object);
}

void FreeCamera::AddCaption(Engine::Runtime& runtime, Engine::SceneObject& camera)
{
    // OnFrame finds the caption by this exact name among the camera's children, so both places
    // must change together.
    Engine::SceneObject& canvas = runtime.CreateObject("Free Camera Caption", &camera.GetTransform());
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>().SortOrder = -100;
    Engine::AddCaptionLine(runtime, canvas.GetTransform(), 0.85f).Value =
        runtime.GetActiveScene().GetName() + " \u00b7 free camera: W A S D or arrows pan, mouse wheel zooms";
}

void FreeCamera::OnEnabled()
{
    Place();
}

void FreeCamera::OnFrame()
{
    const Engine::Camera* own = GetComponent<Engine::Camera>();
    const Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    const bool drawing = own != nullptr && Engine::Camera::MainOf(runtime) == own;
    if (Engine::Transform* caption = GetTransform().Find("Free Camera Caption")) {
        if (caption->GetSceneObject().IsActiveSelf() != drawing) {
            caption->GetSceneObject().SetActive(drawing);
        }
    }
    if (!drawing) {
        return;
    }
    const float wheel = Engine::Input::MouseWheel();
    if (wheel != 0.0f) {
        // Each notch multiplies the distance, so zooming feels even near and far: from 38, one
        // notch up gives 32.3 and one down about 44.7.
        Distance = std::clamp(Distance * std::pow(ZoomPerNotch, wheel), MinDistance, MaxDistance);
    }
    // Pan speed grows with distance: at 38 it is 30.4 units a second. Unscaled time keeps the
    // camera moving while game time is slowed or stopped.
    Focus += PanInput() * (Distance * PanSpeedPerDistance * Engine::Time::UnscaledDeltaTime());
    Place();
}

void FreeCamera::Place()
{
    const Engine::Quaternion look = Engine::Quaternion::Euler({Pitch, 0.0f, 0.0f});
    // Steps back from Focus against the view direction, which keeps Focus in the middle of the
    // picture.
    GetTransform().SetPositionAndRotation(Focus - look * Engine::Vector3::Forward() * Distance, look);
}

} // namespace App
