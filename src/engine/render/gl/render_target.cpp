#include "engine/render/gl/render_target.h"

#include "base/format.h"
#include "engine/render/renderer.h"

namespace engine::gl {

void RenderTarget::Prepare(Size newSize, int newSamples) {
    if (size == newSize && samples == newSamples) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, newSamples, format, newSize.x, newSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsException(
            base::Format("The graphics driver cannot draw {0}x{1} pixels.", newSize.x, newSize.y));
    size = newSize;
    samples = newSamples;
}

void RenderTarget::CopyTo(GLuint other, Size otherSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT,
                      size == otherSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine::gl
