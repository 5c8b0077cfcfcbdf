#pragma once
// A compiled GL program. Sources are written once for both GLSL 3.30 core and GLSL ES 3.00: the
// body starts after the #version line, which is the only thing that differs.
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/platform/GLDialect.h"

namespace engine {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Logs the compiler's message with `name` and returns false on failure.
    // `defines` ("#define X\n" lines) go right after the #version line of both stages.
    bool Build(const std::string& name, GLDialect dialect, const char* vertexBody, const char* fragmentBody,
               const std::string& defines = "");
    static std::string WithVersion(GLDialect dialect, const char* body, const std::string& defines = "");

    void Use() const;
    bool valid() const { return _program != 0; }
    int Location(const char* uniform);

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, glm::vec2 value);
    void Set(const char* uniform, glm::vec3 value);
    void Set(const char* uniform, glm::vec4 value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);

    void Release();

private:
    unsigned _program = 0;
    std::unordered_map<std::string, int> _locations;
};

}  // namespace engine
