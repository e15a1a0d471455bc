/*
 * Manages an off-screen framebuffer whose attachments depend on multisampling: renderbuffers with
 * it, textures without. `Prepare` allocates them for a size and sample count, and `CopyTo` blits
 * the result elsewhere, which also resolves multiple samples into one.
 */
#include "engine/render/gl/render_target.h"

#include "base/format.h"
#include "engine/render/renderer.h"

namespace engine::gl {

void RenderTarget::Prepare(Size newSize, int newSamples) {
    // With nothing new the content stays, and the framebuffer is not bound either.
    if (size == newSize && samples == newSamples) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, newSamples, format, newSize.x, newSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (newSamples > 0) {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, newSize.x, newSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    }
    if (newSamples > 0) {
        attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    } else {
        glBindTexture(GL_TEXTURE_2D, depthTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, newSize.x, newSize.y, 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
        // Depth read as plain values cannot be filtered linearly, and the default filter would ask
        // for mipmaps that do not exist.
        SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsException(
            base::Format("The graphics driver cannot draw {0}x{1} pixels.", newSize.x, newSize.y));
    // Noted only after the check, so a size that was refused is tried again when next asked for.
    size = newSize;
    samples = newSamples;
}

void RenderTarget::CopyTo(GLuint other, bool withDepth) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    // Resolving needs equal rectangles, and depth may only be copied with `GL_NEAREST`. Stencil is
    // not copied, and both framebuffer bindings stay changed.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0u), GL_NEAREST);
}

}  // namespace engine::gl
