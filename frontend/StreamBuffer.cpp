/*
 * Owns a vertex array and its buffer, and streams triangle vertices through them. Init comes
 * first, once, since Upload sizes its data by the stride set there; Draw then reads whatever
 * Upload last stored.
 */
#include "frontend/StreamBuffer.h"

#include <GLES3/gl3.h>

#include <cstdint>

namespace Frontend {

StreamBuffer::~StreamBuffer()
{
    // GL ignores the name 0, so a buffer that never reached Init deletes nothing.
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void StreamBuffer::Init(int floatsPerVertex, std::initializer_list<FloatAttribute> attributes)
{
    stride = floatsPerVertex * static_cast<int>(sizeof(float));
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const FloatAttribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.Location);
        const auto offset = static_cast<std::uintptr_t>(attribute.Offset) * sizeof(float);
        // This call ties the attribute to the buffer bound at this moment, so the binding above
        // must come first.
        glVertexAttribPointer(attribute.Location, attribute.Components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    }
    glBindVertexArray(0);
}

void StreamBuffer::Upload(const float* vertices, size_t vertexCount)
{
    const size_t bytes = vertexCount * static_cast<size_t>(stride);
    if (bytes == 0) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacityBytes) {
        // Half as much again is spare: 1000 bytes needed reserve 1500, so small growth keeps the
        // size.
        capacityBytes = bytes + bytes / 2;
    }
    // Orphaning the old storage lets the driver keep drawing last frame's
    // vertices while these are written.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacityBytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
}

void StreamBuffer::Draw(int firstVertex, int vertexCount) const
{
    if (vertexCount <= 0) {
        return;
    }
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

} // namespace Frontend
