#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

namespace bench {

/// The floor under a drawn frame: a clear and one textured quad over a picture of the screen's size. It lives
/// in the context that is current when it is made.
class QuadFloor {
public:
    QuadFloor();

    /// Waits until the picture is done.
    void Draw() const;

private:
    engine::gl::Size size;
    engine::gl::RenderTarget target;
    engine::gl::Program program;
    engine::gl::TextureObject texture;
    engine::gl::VertexArray layout;
};

}  // namespace bench
