/*
 * Draws one stretched texture into a target of its own, as a yardstick for the game's frames. The
 * constructor sets up the GL objects once, so that Draw is left with state changes, a clear, the
 * quad and the wait.
 */
#include "bench/floors/quad_floor.h"

#include <numeric>

#include "engine/platform/application.h"
#include "engine/render/gl/shaders.h"

namespace bench {
namespace {

constexpr int TextureSize = 256;

}  // namespace

QuadFloor::QuadFloor() : size(engine::Screen().Size()), program(engine::gl::shaders::Stretch, "") {
    target.Prepare(size, 0);
    std::vector<std::uint32_t> pixels(TextureSize * TextureSize);
    std::iota(pixels.begin(), pixels.end(), 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    engine::gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void QuadFloor::Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    glViewport(0, 0, size.x, size.y);
    // Other drawing in the same context may have left these switched on.
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
    // A clear of the depth buffer obeys the depth mask, so writing has to be on.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    program.Use();
    glActiveTexture(GL_TEXTURE0 + engine::gl::PictureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // GL queues its work; without this wait a timed call could end before the picture is drawn.
    glFinish();
}

}  // namespace bench
