#pragma once

#include <string>
#include <string_view>

namespace Frontend {

// A linked GLSL ES 3.00 program. Needs a current context for its whole life.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (and a log line naming `name`) when a stage does not compile or link.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* uniformName) const;
    unsigned int Id() const { return program; }

private:
    unsigned int program = 0;
};

} // namespace Frontend
