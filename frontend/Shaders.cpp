#include "frontend/Shaders.h"

namespace Frontend::Shaders {

// One instance per mesh: its world matrix, the inverse transpose for normals
// and its colour with the transparency folded into alpha.
const char* const MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aWorld0;
layout(location = 3) in vec4 aWorld1;
layout(location = 4) in vec4 aWorld2;
layout(location = 5) in vec4 aWorld3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vColor = aColor;
}
)";

const char* const MeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
}
)";

// vLocal runs -1 .. 1 across the decal; vHalfSize is its half extent in world
// units, so edges stay the same sharpness at any size.
const char* const DecalVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
}
)";

// vShape: x the shape (as DecalShape), y the ring thickness, zw the half size.
const char* const DecalFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;

float Edge(float distanceOutside) {
    float width = max(fwidth(distanceOutside), 1e-4);
    return clamp(0.5 - distanceOutside / width, 0.0, 1.0);
}

float Coverage(int shape) {
    vec2 p = vLocal * vShape.zw;
    float ellipse = length(vLocal) - 1.0;
    if (shape == 1) { return Edge(ellipse); }
    if (shape == 2) { return Edge(ellipse) * Edge(1.0 - vShape.y - length(vLocal)); }
    if (shape == 3) {
        float radius = vShape.w * 0.6;
        vec2 q = vec2(max(abs(p.x) - (vShape.z - radius), 0.0), p.y);
        float fade = mix(1.0, 0.35, vLocal.x * 0.5 + 0.5);
        return Edge(length(q) - radius) * fade;
    }
    if (shape == 4) {
        vec2 fromApex = vec2(p.x, p.y + vShape.w);
        float halfAngle = atan(vShape.z, 2.0 * vShape.w);
        float side = abs(atan(fromApex.x, max(fromApex.y, 1e-5))) - halfAngle;
        return Edge(side * length(fromApex)) * Edge(length(fromApex) - 2.0 * vShape.w);
    }
    return 1.0;
}

void main() {
    vec2 uv = vec2(vLocal.x * 0.5 + 0.5, 0.5 - vLocal.y * 0.5);
    vec4 color = vColor * texture(uTexture, uv);
    fragColor = vec4(color.rgb, color.a * Coverage(int(vShape.x + 0.5)));
}
)";

// Lines and particles: vCorner is -1 .. 1 across a particle, zero along a line.
const char* const SpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vCorner = aCorner;
    vColor = aColor;
}
)";

const char* const SpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float radius = length(vCorner);
    float soft = 1.0 - smoothstep(0.55, 1.0, radius);
    fragColor = vec4(vColor.rgb, vColor.a * soft);
}
)";

} // namespace Frontend::Shaders
