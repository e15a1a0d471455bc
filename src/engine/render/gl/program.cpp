/*
 * Compiles and links a shader variant from a fixed header, a preamble of macros and the stage's
 * own text. The constructor then looks up the uniforms that change between draws and sets once
 * those that do not: the texture units of the samplers and the binding of the world block. It
 * leaves the new program current.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/render/renderer.h"

namespace engine::gl {
namespace {

// Full precision throughout: software rasterisers are slower at half.
constexpr const char* Header = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

std::string ReadLog(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    // Zeroed, so that an empty log reads as an empty string. Longer logs are cut at 1023
    // characters.
    std::array<char, 1024> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Gives the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const std::string& preamble, const char* body) {
    const GLuint shader = glCreateShader(stage);
    // The header comes first because the version line must open the text; the macros must precede
    // the body that tests them.
    const std::array texts{Header, preamble.c_str(), body};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = ReadLog(shader, glGetShaderInfoLog);
    // Only marks the shader for deletion: it lives on while attached to the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(const ShaderSource& source, const std::string& preamble) : name(glCreateProgram()) {
    std::string log = AttachStage(name, GL_VERTEX_SHADER, preamble, source.vertex);
    log += AttachStage(name, GL_FRAGMENT_SHADER, preamble, source.fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile shows up here too, as the link then fails.
    if (!linked) {
        log += ReadLog(name, glGetProgramInfoLog);
        // A constructor that throws gets no destructor call, so the name is freed by hand.
        glDeleteProgram(name);
        throw GraphicsException("The graphics driver refused a shader: " + log);
    }

    Use();
    matrix = glGetUniformLocation(name, "matrix");
    color = glGetUniformLocation(name, "materialColor");
    glow = glGetUniformLocation(name, "glowAndGloss");
    opacityScale = glGetUniformLocation(name, "opacityScale");
    pictureScale = glGetUniformLocation(name, "pictureScale");
    glUniform1i(glGetUniformLocation(name, "picture"), PictureUnit);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), ShadowUnit);
    glUniform1i(glGetUniformLocation(name, "floorMap"), FloorUnit);
    glUniform1i(glGetUniformLocation(name, "pictureDepth"), PictureDepthUnit);
    const GLuint block = glGetUniformBlockIndex(name, "World");
    // A variant may lack the block, and binding an invalid index would be a GL error.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name, block, WorldBlock);
}

}  // namespace engine::gl
