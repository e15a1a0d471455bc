#pragma once

#include <array>

#include "engine/render/gl/device.h"
#include "engine/render/plan/model_set.h"

namespace engine::gl {

/// The sun's shadows of the static things round the eye. When the sun, the eye or the scenery has moved far
/// enough, a second map is drawn a little each frame and then takes over, so that no frame pays for all of
/// it.
class ShadowMap {
public:
    static constexpr int Resolution = 2048;

    /// `mergedVertices` is the buffer that holds the model set's.
    ShadowMap(Device& device, GLuint mergedVertices);

    /// With `atOnce` the map is up to date on return. Changes the framebuffer and the viewport.
    void Update(const ModelSet& models, Vec3 eye, Vec3 towardSun, bool atOnce);
    /// Binds the finished map and gives the matrix from the world to its texture.
    Mat4 Bind() const;

private:
    struct Layer {
        TextureObject depth;
        Framebuffer framebuffer;
        Mat4 worldToClip;
    };
    /// What a map shows.
    struct Subject {
        Vec3 center;
        Vec3 towardSun;
        unsigned sceneryRevision;
    };

    bool IsStale(const Subject& wanted) const;
    void Start(const ModelSet& models, const Subject& wanted);
    void Continue(std::size_t indexCount);

    Device& device;
    VertexArray layout;
    Buffer indexBuffer;
    std::array<Layer, 2> layers;
    std::size_t shown = 0;
    std::optional<Subject> subject;  ///< Of the newest map, finished or not.

    bool drawing = false;
    unsigned mergeRevision = 0;
    std::vector<std::uint32_t> casters;
    std::size_t drawnIndices = 0;
};

}  // namespace engine::gl
