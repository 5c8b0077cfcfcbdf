#include "engine/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/platform/GL.h"
#include "engine/render/ProgramCache.h"

namespace engine {
namespace {

// Returns 0 on failure, which GL never gives to a real shader, so Build can test for it.
unsigned Compile(const std::string& name, GLenum stage, const std::string& source) {
    unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::Error("Shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   ") does not compile: " + message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release() {
    if (_program != 0) glDeleteProgram(_program);
    _program = 0;
    _locations.clear();
}

std::string ShaderProgram::WithVersion(GLDialect dialect, const char* body, const std::string& defines) {
    // GLSL wants #version ahead of everything but comments and blank space, so the defines go
    // after it; each must end in a newline or it would run into the body.
    return std::string(dialect == GLDialect::ES300 ? "#version 300 es\n" : "#version 330 core\n") + defines + body;
}

bool ShaderProgram::Build(const std::string& name, GLDialect dialect, const char* vertexBody, const char* fragmentBody,
                          const std::string& defines) {
    Release();
    const std::string vertexSource = WithVersion(dialect, vertexBody, defines);
    const std::string fragmentSource = WithVersion(dialect, fragmentBody, defines);
    const std::string key = ProgramCache::Key(vertexSource, fragmentSource);
    if (!key.empty()) {
        _program = glCreateProgram();
        if (ProgramCache::Load(_program, key)) return true;
        Release();
    }
    unsigned vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    unsigned fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    _program = glCreateProgram();
    if (!key.empty()) glProgramParameteri(_program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(_program, sizeof message, nullptr, message);
        Log::Error("Shader '" + name + "' does not link: " + message);
        Release();
        return false;
    }
    ProgramCache::CountCompiled();
    ProgramCache::Save(_program, key);
    return true;
}

void ShaderProgram::Use() const { glUseProgram(_program); }

int ShaderProgram::Location(const char* uniform) {
    auto it = _locations.find(uniform);
    if (it != _locations.end()) return it->second;
    int location = glGetUniformLocation(_program, uniform);
    // A name the program does not use gives -1, which is cached too; glUniform calls silently
    // ignore that location, so setting an unused uniform does no harm.
    _locations.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void ShaderProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void ShaderProgram::Set(const char* u, glm::vec2 v) { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, glm::vec3 v) { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, glm::vec4 v) { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
// No transpose is asked for, as glm stores matrices by column, the way GL reads them.
void ShaderProgram::Set(const char* u, const glm::mat3& v) { glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, const glm::mat4& v) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v)); }

}  // namespace engine
