/*
 * Wraps a given fragment body in a fixed frame, links it with the one vertex shader and keeps the
 * program for as long as the object lives. The constructor sets the sampler units once, as they
 * are stored in the program, and looks up where the parameters live. Use then makes the program
 * current for the draws that follow; building it leaves it current too.
 */
#include "platform/render/gl/GlProgram.hpp"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace hv {
namespace {

// Both flips make row 0 of every texture, loaded or drawn, the top of its picture.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_extra;
out vec2 v_uv;
out vec4 v_color;
flat out vec2 v_extra;
void main() {
    gl_Position = vec4(a_position.x, -a_position.y, 0.0, 1.0);
    v_uv = vec2(a_uv.x, 1.0 - a_uv.y);
    v_color = a_color;
    v_extra = vec2(a_extra.x, a_extra.y / 255.0);
})";

// This is a fmt pattern: the first single pair of braces takes the texture count, the second the
// body, and doubled braces come out single.
constexpr const char* FragmentFrame = R"(#version 300 es
precision highp float;
uniform highp sampler2D u_texture[{}];
uniform vec2 u_parameters;
in vec2 v_uv;
in vec4 v_color;
flat in vec2 v_extra;
out vec4 o_color;
vec3 Greyed(vec3 color, float amount) {{
    return mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), amount);
}}
void main() {{
{}
}})";

constexpr int MessageCapacity = 1024;

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[MessageCapacity] = {};
    glGetShaderInfoLog(shader, MessageCapacity, nullptr, message);
    glAttachShader(program, shader);
    // The deletion takes effect only when the program lets the shader go, so the attached shader
    // stays usable for linking.
    glDeleteShader(shader);
    if (!compiled) {
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message));
    }
}

}  // namespace

GlProgram::GlProgram(std::string_view fragmentBody, int textureCount) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, VertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fmt::format(FragmentFrame, textureCount, fragmentBody).c_str());
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[MessageCapacity] = {};
        glGetProgramInfoLog(_id, MessageCapacity, nullptr, message);
        throw std::runtime_error(fmt::format("A shader does not link: {}", message));
    }
    // glUniform1i writes to the program in use, so this one must be current first.
    Use();
    for (int unit = 0; unit < textureCount; ++unit) {
        glUniform1i(glGetUniformLocation(_id, fmt::format("u_texture[{}]", unit).c_str()), unit);
    }
    // The location is -1 when the body does not use the parameters, and glUniform2f ignores that
    // value.
    _parameters = glGetUniformLocation(_id, "u_parameters");
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

void GlProgram::Use() const { glUseProgram(_id); }

void GlProgram::Use(float parameterX, float parameterY) const {
    Use();
    glUniform2f(_parameters, parameterX, parameterY);
}

}  // namespace hv
