/*
 * Compiles a vertex and a fragment shader, links them into one program and logs the driver's
 * message when a step fails. Build has to succeed before Use or Uniform mean anything, since both
 * work on the program it stores.
 */
#include "frontend/GlProgram.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <vector>

namespace Frontend {

namespace {

std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing zero. With no log it is 0, and the one zero byte kept
    // here makes the result an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint Compile(std::string_view name, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        Engine::Log::Error(Engine::Format("Shader '{}' ({}) does not compile: {}", name,
                                          stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false)));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram()
{
    if (program != 0) {
        glDeleteProgram(program);
    }
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one call logs the errors of both. Deleting
    // shader 0 is silently ignored, so the stage that failed needs no check.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is still attached is only marked for deletion; it goes away together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        Engine::Log::Error(Engine::Format("Shader '{}' does not link: {}", name, InfoLog(program, true)));
        glDeleteProgram(program);
        // Back to 0, so the destructor does not delete the same program twice.
        program = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const
{
    glUseProgram(program);
}

int GlProgram::Uniform(const char* uniformName) const
{
    // Gives -1 for a name that is not an active uniform; OpenGL ignores values set at location -1.
    return glGetUniformLocation(program, uniformName);
}

} // namespace Frontend
