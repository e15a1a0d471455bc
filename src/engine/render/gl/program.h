#pragma once

#include <string>

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// The texture units that shaders find their samplers on.
enum TextureUnit { PictureUnit, ShadowUnit, FloorUnit, PictureDepthUnit };
/// The binding point of the uniform block `World`.
constexpr GLuint WorldBlock = 0;

/// The two stages of a shader, without their version line.
struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

/// A linked shader. A uniform that it lacks has the location -1, to which writing does nothing.
class Program {
public:
    /// `preamble` comes before both stages. Throws `GraphicsException` with the driver's complaint.
    Program(const ShaderSource& source, const std::string& preamble);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    GLint matrix, color, glow, opacityScale;
    GLint pictureScale;  ///< Of a picture whose depth is read, to the one drawn.

private:
    GLuint name;
};

}  // namespace engine::gl
