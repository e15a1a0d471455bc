#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/objects.h"

namespace engine::gl {

using Size = glm::ivec2;

/// An off-screen picture with depth and stencil. Without multisampling its colours and its depth are
/// textures, which a shader can read.
class RenderTarget {
public:
    /// Its content is lost when either value is new. `samples` is 0 for no multisampling.
    void Prepare(Size size, int samples);
    GLuint Name() const { return framebuffer; }
    GLuint Colors() const { return colorTexture; }
    GLuint Depths() const { return depthTexture; }
    /// Copies the colours, and with `withDepth` the depth, into another framebuffer of the same size.
    void CopyTo(GLuint other, bool withDepth = false) const;

private:
    Framebuffer framebuffer;
    Renderbuffer color, depth;
    TextureObject colorTexture, depthTexture;
    Size size;
    int samples = 0;
};

}  // namespace engine::gl
