/*
 * Draws a picture in two layers, the main camera's world and then the interface over it. The
 * interface is built first, because one that covers the screen spares the world. `DrawWorld` draws
 * straight into the output when nothing needs smoothing or scaling, and otherwise goes through its
 * own targets.
 */
#include "engine/render/renderer.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/detail.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/world_pass.h"

namespace engine {
namespace {

constexpr int Samples = 4;

}  // namespace

struct Renderer::Passes {
    explicit Passes(Smoothing smoothing) : device(smoothing) {}

    void DrawWorld(const Camera& camera, GLuint output, gl::Size outputSize, Pacing pacing) {
        // Rounding up keeps at least one pixel: a scale of 0.75 turns 1366 by 768 into 1025 by
        // 576.
        const gl::Size size(glm::ceil(Vec2(outputSize) * WorldDetail().pictureScale));
        const View view(camera, size);
        const bool atOnce = pacing == Pacing::Exact;
        if (!device.IsSmooth() && size == outputSize) return world.Draw(view, output, atOnce);

        // Lettering drawn into a smaller picture loses its strokes, so it is drawn at the screen's size.
        const bool isSmaller = size != outputSize;
        // Needed on both routes: the smooth one copies into it, and the lettering reads its depths
        // at the end.
        plain.Prepare(size, 0);
        if (device.IsSmooth()) {
            multisampled.Prepare(size, Samples);
            world.Draw(view, multisampled.Name(), atOnce, isSmaller);
            multisampled.CopyTo(plain.Name(), isSmaller);
        } else {
            world.Draw(view, plain.Name(), atOnce, isSmaller);
        }
        // Only the smooth route gets here at full size; the other has returned above.
        if (!isSmaller) return plain.CopyTo(output);
        Stretch(plain, output, outputSize);
        world.DrawLettering(plain.Depths(), Vec2(size) / Vec2(outputSize));
    }

    /// A software driver stretches a copy far more slowly than it draws the same as a textured quad.
    void Stretch(const gl::RenderTarget& picture, GLuint output, gl::Size outputSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(0, 0, outputSize.x, outputSize.y);
        // The quad has to replace every pixel, so nothing may blend, reject or cull it. These
        // states stay off afterwards.
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        device.Use(gl::shaders::Stretch, 0);
        glActiveTexture(GL_TEXTURE0 + gl::PictureUnit);
        glBindTexture(GL_TEXTURE_2D, picture.Colors());
        glBindVertexArray(noVertices);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    // Members are built in this order, and the passes are handed `device` and `flatPlan`, so those
    // must come first.
    gl::Device device;
    FlatPlan flatPlan;
    gl::FlatPass flat{device};
    gl::WorldPass world{device, flat, flatPlan};
    gl::RenderTarget multisampled, plain;
    gl::VertexArray noVertices;
};

Renderer::Renderer(Smoothing smoothing) : passes(std::make_unique<Passes>(smoothing)) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by their alpha: half-transparent white is 0.5 in all four
    // channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Defined here because `unique_ptr` can delete `Passes` only where that type is complete.
Renderer::~Renderer() = default;

void Renderer::Prepare() {
    passes->flat.Prepare();
}

DrawStats Renderer::Draw(unsigned framebuffer, Pacing pacing) {
    const gl::Size size(Screen().width, Screen().height);
    passes->device.BeginPicture();

    const DrawList& interface = passes->flatPlan.BuildScreen();
    const Ref<Camera> camera = Camera::Main();
    const bool showsWorld = camera && !interface.Covers({0, 0, Screen().Size().x, Screen().Size().y});
    if (showsWorld) passes->DrawWorld(*camera, framebuffer, size, pacing);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Clears only when no world was drawn; otherwise this would wipe out the world's picture.
    if (!showsWorld) glClear(GL_COLOR_BUFFER_BIT);
    passes->flat.Draw(interface.Batches(), Screen().Size());
    return passes->device.stats;
}

}  // namespace engine
