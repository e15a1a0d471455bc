#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/objects.h"

namespace engine::gl {

using Size = glm::ivec2;

/// An off-screen picture with depth and stencil. Without multisampling its colours are a texture, which a
/// shader can read.
class RenderTarget {
public:
    /// Its content is lost when either value is new. `samples` is 0 for no multisampling.
    void Prepare(Size size, int samples);
    GLuint Name() const { return framebuffer; }
    GLuint Colors() const { return colorTexture; }
    /// Copies the colours into another framebuffer of the same size.
    void CopyTo(GLuint other) const;

private:
    Framebuffer framebuffer;
    Renderbuffer color, depth;
    TextureObject colorTexture;
    Size size;
    int samples = 0;
};

}  // namespace engine::gl
