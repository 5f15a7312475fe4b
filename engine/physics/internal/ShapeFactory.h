#pragma once

#include "engine/physics/ShapeDesc.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <memory>

namespace Engine::PhysicsInternal {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btStridingMeshInterface> MeshInterface; // Bullet's view of the mesh, for meshes
    std::unique_ptr<btTriangleInfoMap> EdgeInfo;            // for meshes: which edges are inside a face
};

// Makes the Bullet shape for a description. A mesh triangle's outside is the
// side (v1 - v0) x (v2 - v0) points to; contacts on edges shared by flat
// neighbours take the face normal, so that balls roll and bounce true. Bad sizes (negative, not finite,
// a mesh with no usable triangle) are logged and replaced by small valid ones.
BuiltShape BuildShape(const ShapeDesc& desc);

// The description with every size made usable; logs what it had to change.
ShapeDesc SanitizeShape(const ShapeDesc& desc);

} // namespace Engine::PhysicsInternal
