#pragma once

#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/plan/draw_plan.h"
#include "engine/render/plan/flat_plan.h"
#include "engine/render/plan/floor_map.h"
#include "engine/render/plan/silhouette.h"

namespace engine::gl {

/// Draws all that a camera sees: solid surfaces, the sky in what they leave, then whatever is see-through.
class WorldPass {
public:
    WorldPass(Device& device, FlatPass& flatPass, FlatPlan& flatPlan);

    /// With `atOnce`, nothing that is cached may lag behind the scene. With `letteringApart`, the small
    /// lettering of signs waits for `DrawLettering`.
    void Draw(const View& view, GLuint framebuffer, bool atOnce, bool letteringApart = false);
    /// Paints the lettering that the last `Draw` left, at the size of the bound framebuffer, hidden where
    /// the depth texture of the picture that it drew shows something nearer. `pictureScale` is of that
    /// picture to this one.
    void DrawLettering(GLuint pictureDepths, Vec2 pictureScale);

private:
    void UpdateModels();
    void UpdateLight(const View& view, const Detail& detail, bool atOnce);
    void UploadPlan();
    enum class Surfaces { All, Opaque, Cutout };
    void DrawSurfaces(std::span<const engine::Draw> draws, const Detail& detail,
                      Surfaces which = Surfaces::All);
    void UseMaterial(const engine::Draw& draw, const Detail& detail);
    void DrawSky(const View& view);
    void DrawOutlines(const View& view);

    Device& device;
    FlatPass& flatPass;
    FlatPlan& flatPlan;
    std::span<const FlatBatch> signs;  ///< Of the last `Draw`, in `flatPlan`.
    Mat4 signsToClip;
    /// One to each of `signs`: whether it waits for `DrawLettering`.
    std::vector<std::uint8_t> smallLettering;

    /// Plans are made side by side on up to so many threads. A software driver's own threads wait meanwhile.
    static constexpr unsigned MostPlanners = 8;

    ModelSet models;
    base::Team planners{base::Team::Fitting(MostPlanners)};
    DrawPlan plan;
    FloorMap floorMap;
    Silhouette silhouette;

    Buffer mergedVertices, planVertices, indices, instances, skyIndices, uniforms;
    VertexArray mergedLayout, placedLayout, instancedLayout, skyLayout;
    TextureObject floorTexture;
    ShadowMap shadowMap{device, mergedVertices};
    unsigned mergeRevision = 0;
};

}  // namespace engine::gl
