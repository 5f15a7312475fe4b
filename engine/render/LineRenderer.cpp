/*
 * Edits and reads the points of a line, guarding indexed access against bad indices.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void LineRenderer::SetPositionCount(int count)
{
    // A negative count empties the line; shrinking drops points from the end.
    Positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    // Growing is left to SetPositionCount; an index equal to the count is already outside.
    if (index < 0 || index >= GetPositionCount()) {
        Log::Error(Format("Line point {} is outside the {} points of '{}'", index, GetPositionCount(),
                          GetSceneObject() != nullptr ? GetSceneObject()->GetName() : ""));
        return;
    }
    Positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    // Unlike SetPosition, a bad index is not logged.
    return index >= 0 && index < GetPositionCount() ? Positions[static_cast<size_t>(index)] : Vector3::Zero();
}

void LineRenderer::SetPositions(std::span<const Vector3> positions)
{
    Positions.assign(positions.begin(), positions.end());
}

} // namespace Engine
