/*
 * Picks the camera to draw from, copies a camera's placement and settings into a RenderCamera, and
 * uses that copy to map world points to the screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"

namespace Engine {

Camera* Camera::Main()
{
    const Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? MainOf(*runtime) : nullptr;
}

Camera* Camera::MainOf(const Runtime& runtime)
{
    Camera* best = nullptr;
    for (Camera* camera : Enabled(runtime)) {
        // The first tagged camera wins at once, whatever its Depth.
        if (camera->GetSceneObject()->CompareTag("MainCamera")) {
            return camera;
        }
        // Strictly greater, so among equal depths the first one listed stays.
        if (best == nullptr || camera->Depth > best->Depth) {
            best = camera;
        }
    }
    return best;
}

RenderCamera Camera::View() const
{
    RenderCamera view;
    const Transform& transform = GetTransform();
    view.Position = transform.GetPosition();
    view.Rotation = transform.GetRotation();
    view.FieldOfView = FieldOfView;
    view.NearClip = NearClip;
    view.FarClip = FarClip;
    view.Orthographic = Orthographic;
    view.OrthographicSize = OrthographicSize;
    view.ClearColor = ClearColor;
    return view;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, int screenWidth, int screenHeight) const
{
    const RenderCamera view = View();
    // Avoids dividing by a height of 0.
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 1.0f;
    const Vector3 clip = (view.ProjectionMatrix(aspect) * view.ViewMatrix()).MultiplyPoint(world);
    // Measured along the viewing direction, not straight to the point.
    const float distance = Vector3::Dot(world - view.Position, view.Rotation * Vector3::Forward());
    // Maps -1..1 to the screen: at a width of 1920, a clip x of 0.5 gives (0.25 + 0.5) * 1920 =
    // 1440.
    return {(clip.x * 0.5f + 0.5f) * static_cast<float>(screenWidth),
            (clip.y * 0.5f + 0.5f) * static_cast<float>(screenHeight), distance};
}

} // namespace Engine
