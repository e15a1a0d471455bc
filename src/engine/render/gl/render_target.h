#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/objects.h"

namespace engine::gl {

using Size = glm::ivec2;

/// An off-screen picture with depth and stencil.
class RenderTarget {
public:
    /// Its content is lost when either value is new. `samples` is 0 for no multisampling.
    void Prepare(Size size, int samples);
    GLuint Name() const { return framebuffer; }
    /// Stretches the colours over another framebuffer. With multisampling the two must be alike in size.
    void CopyTo(GLuint other, Size otherSize) const;

private:
    Framebuffer framebuffer;
    Renderbuffer color, depth;
    Size size;
    int samples = 0;
};

}  // namespace engine::gl
