#pragma once

#include <cstddef>
#include <initializer_list>

namespace Frontend {

struct FloatAttribute {
    unsigned int Location;
    int Components;
    int Offset; // in floats from the start of a vertex
};

// A vertex array whose float vertices are rewritten every frame. The buffer
// grows when a frame needs more and is never shrunk, so steady frames only
// upload.
class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    void Init(int floatsPerVertex, std::initializer_list<FloatAttribute> attributes);
    void Upload(const float* vertices, size_t vertexCount);
    void Draw(int firstVertex, int vertexCount) const;

private:
    unsigned int vertexArray = 0;
    unsigned int buffer = 0;
    size_t capacityBytes = 0;
    int stride = 0;
};

} // namespace Frontend
