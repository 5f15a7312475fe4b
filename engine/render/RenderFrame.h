#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/DecalShape.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/TextureId.h"
#include "engine/render/UiDrawList.h"

#include <cstdint>
#include <vector>

namespace Engine {

// What the camera sees from and how. Angles in degrees, distances in world units.
struct RenderCamera {
    Vector3 Position{0.0f, 10.0f, -10.0f};
    Quaternion Rotation = Quaternion::Euler(45.0f, 0.0f, 0.0f);
    float FieldOfView = 60.0f; // vertical
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    bool Orthographic = false;
    float OrthographicSize = 5.0f; // half the visible height
    Color ClearColor{0.19f, 0.30f, 0.47f, 1.0f};

    // World to view space for OpenGL: the view looks down -z, so the game's
    // left-handed forward (+z) is mirrored.
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;
};

// One directional light and a flat ambient term.
struct RenderLighting {
    Vector3 Direction = Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::Forward(); // the way the light travels
    Color LightColor = Color::White();
    float Intensity = 1.0f;
    Color Ambient{0.4f, 0.4f, 0.45f, 1.0f};
};

struct MeshDraw {
    PrimitiveShape Shape = PrimitiveShape::Box;
    Matrix4x4 World;
    Color Tint = Color::White();
    // The material's "_Transparency": 1 is opaque, 0 invisible.
    float Transparency = 1.0f;
};

// A projector that paints on the ground: it sits at Position and looks along
// Rotation's forward; its picture is 2 * Size high and 2 * Size * Aspect wide.
struct DecalDraw {
    Vector3 Position;
    Quaternion Rotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    float Size = 1.0f;
    float Aspect = 1.0f;
    Color Tint = Color::White();
    DecalShape Shape = DecalShape::Disc;
    float Thickness = 0.15f;
    TextureId Texture = NoTexture; // multiplies the shape when set
};

// A ribbon through LineStripPoints[First .. First + Count), facing the camera.
struct LineStripDraw {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
    float Width = 0.1f;
    Color Tint = Color::White();
    bool Loop = false;
};

// A soft round camera-facing sprite.
struct ParticleDraw {
    Vector3 Position;
    float Size = 0.2f;
    Color Tint = Color::White();
};

// Everything the renderer draws in one frame: filled by the engine, read by
// the front end. Clear() keeps the storage, so a steady frame allocates nothing.
struct RenderFrame {
    RenderCamera Camera;
    RenderLighting Lighting;
    float GroundHeight = 0.0f; // where decals land
    std::vector<MeshDraw> Meshes;
    std::vector<DecalDraw> Decals;
    std::vector<Vector3> LineStripPoints;
    std::vector<LineStripDraw> LineStrips;
    std::vector<ParticleDraw> Particles;
    UiDrawList Ui;

    void Clear();
    // Appends a strip through the given points.
    void AddLineStrip(const Vector3* points, std::uint32_t count, float width, const Color& tint, bool loop = false);
};

} // namespace Engine
