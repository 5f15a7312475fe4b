#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

class Runtime;

// Looks along its object's forward. The frame is drawn from the main camera:
// the enabled one tagged "MainCamera", else the one with the highest Depth.
class Camera : public RenderComponent<Camera> {
public:
    float FieldOfView = 60.0f; // vertical, degrees
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    bool Orthographic = false;
    float OrthographicSize = 5.0f; // half the visible height
    Color ClearColor{0.19f, 0.30f, 0.47f, 1.0f};
    int Depth = 0;

    template <class F>
    static void Fields(F& f)
    {
        f("FieldOfView", &Camera::FieldOfView);
        f("NearClip", &Camera::NearClip);
        f("FarClip", &Camera::FarClip);
        f("Orthographic", &Camera::Orthographic);
        f("OrthographicSize", &Camera::OrthographicSize);
        f("ClearColor", &Camera::ClearColor);
        f("Depth", &Camera::Depth);
    }

    // Null when no camera is enabled in the current runtime.
    static Camera* Main();
    static Camera* MainOf(const Runtime& runtime);

    RenderCamera View() const;
    // Screen pixels (origin bottom-left, y up) and, in z, the distance in
    // front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world, int screenWidth, int screenHeight) const;
};

} // namespace Engine
