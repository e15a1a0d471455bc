/*
 * Draws one view of the world into a framebuffer. Models are brought up to date first, then the
 * light and its shadow and floor maps, then the draw plan, since each of these reads the models.
 * Solid surfaces fill the depth buffer, the sky takes the pixels they leave, and soft cutouts,
 * blended surfaces, signs and outlines are laid over that. Small lettering can be held back: Draw
 * marks its batches, and DrawLettering paints them later from the same batches and matrix.
 */
#include "engine/render/gl/world_pass.h"

#include <algorithm>
#include <limits>

#include "engine/render/detail.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/lighting.h"
#include "engine/scene/node.h"

namespace engine::gl {
namespace {

constexpr GLuint FirstMatrixAttribute = 4;
/// With the default ambient light, a sun of intensity 1 shows the ground in about its own colour.
constexpr float SunStrength = 0.8f;
/// Glyphs at least so many pixels across, corner to corner, keep their strokes in a smaller picture.
constexpr float SharpEnoughGlyphPixels = 32;

/// Pixels across the smallest glyph of a batch, corner to corner.
float SmallestGlyphPixels(const FlatBatch& batch, const View& view) {
    // An empty batch keeps this value and so does not count as small.
    float smallest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const Vec3 a = batch.vertices[batch.indices[i]].position;
        const Vec3 b = batch.vertices[batch.indices[i + 1]].position;
        const Vec3 c = batch.vertices[batch.indices[i + 2]].position;
        // The longest side of a triangle that is half of a glyph's rectangle is the rectangle's
        // diagonal.
        const float across = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
        // The focal length is in pixels: 0.1 across at a distance of 4 with a focal length of 800
        // gives 20 pixels, which is below the limit. The near plane keeps the divisor from
        // reaching zero.
        smallest = std::min(smallest,
                            across * view.focalLength / std::max(glm::distance(view.eye, a), view.nearPlane));
    }
    return smallest;
}

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec4 Linear(Color color) {
    return ToVector(color * color);
}

const DirectionalLight* FindSun() {
    // The first active light in the listing is the sun; further ones are ignored.
    for (const DirectionalLight* light : Listing<DirectionalLight>::All()) {
        if (light->IsActiveAndEnabled()) return light;
    }
    return nullptr;
}

shaders::World DescribeWorld(const View& view, const Lighting& lighting, const DirectionalLight* sun) {
    // At least 1, so equal or swapped fog distances do not divide by zero.
    const float fogDepth = std::max(lighting.fogEnd - lighting.fogStart, 1.f);
    // The shadow matrix and the floor area are left for UpdateLight to fill in. Without a sun the
    // direction is up but the light is zero, so nothing is added. Fog from 20 to 120 gives the
    // ramp 0.01 and -0.2, hence a share of 0.5 at depth 70; the shader clamps what falls outside 0
    // to 1.
    return {.worldToClip = view.worldToClip,
            .eye = {view.eye, 1},
            .towardSun = {sun ? -sun->GetNode().Forward() : axis::Up, 0},
            .sunLight = sun ? Linear(sun->color) * std::max(sun->intensity, 0.f) * SunStrength : Vec4(),
            .ambientSky = Linear(lighting.ambientSky),
            .ambientEquator = Linear(lighting.ambientEquator),
            .ambientGround = Linear(lighting.ambientGround),
            .fogColor = ToVector(lighting.fogColor),
            .fogRamp = {1 / fogDepth, -lighting.fogStart / fogDepth, 0, 0},
            .zenithColor = ToVector(lighting.sky.tint) * lighting.sky.exposure,
            .groundColor = ToVector(lighting.sky.ground) * lighting.sky.exposure,
            .horizonGlow = Clamp01(lighting.sky.atmosphereThickness - 1) * Clamp01(lighting.sky.exposure),
            .night = Clamp01(lighting.lamps),
            .brightestLamps = FloorMap::BrightestLight,
            .shadowTexel = 1.f / ShadowMap::Resolution};
}

void LayOutVertices(GLuint layout, GLuint vertices, GLuint indices) {
    // The layout records the index buffer and the buffer behind each attribute, but not their
    // contents, so this can run before anything is uploaded. It stays bound afterwards.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// Works on whichever layout is bound. A mat4 attribute takes four locations, one for each column,
// here 4 to 7.
void LayOutMatrices(GLuint instances, std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint column = 0; column < 4; ++column) {
        // Instance 3, column 2 starts at byte 3 * 64 + 2 * 16 = 224. The first instance goes into
        // the offset because the draw call is given just the number of instances.
        SetAttribute(FirstMatrixAttribute + column, 4, GL_FLOAT, sizeof(Mat4),
                     first * sizeof(Mat4) + column * sizeof(Vec4));
        // Steps once per instance instead of once per vertex.
        glVertexAttribDivisor(FirstMatrixAttribute + column, 1);
    }
}

}  // namespace

WorldPass::WorldPass(Device& device, FlatPass& flatPass, FlatPlan& flatPlan)
    : device(device), flatPass(flatPass), flatPlan(flatPlan) {
    // The three surface layouts share one index buffer and differ in where their vertices come
    // from and whether matrices are added.
    LayOutVertices(mergedLayout, mergedVertices, indices);
    LayOutVertices(placedLayout, planVertices, indices);
    LayOutVertices(instancedLayout, planVertices, indices);
    glBindVertexArray(skyLayout);
    // Two triangles over the corners that the sky's vertex stage derives from the index; the
    // upload relies on the sky layout still being bound.
    Upload(GL_ELEMENT_ARRAY_BUFFER, skyIndices, std::vector<std::uint32_t>{0, 2, 3, 0, 3, 1}, GL_STATIC_DRAW);
}

void WorldPass::Draw(const View& view, GLuint framebuffer, bool atOnce, bool letteringApart) {
    const Detail& detail = WorldDetail();
    UpdateModels();
    UpdateLight(view, detail, atOnce);
    const bool isSoftware = device.IsSoftware() && !device.IsSmooth();
    plan.Build(models, view, detail, isSoftware ? Tuning::Software : Tuning::Gpu, planners);
    UploadPlan();

    // Bound after UpdateLight, which may leave the shadow map's framebuffer and viewport in place.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, view.size.x, view.size.y);
    glEnable(GL_DEPTH_TEST);
    // The clear below would leave the depths as they were if the mask were still off from an
    // earlier pass.
    glDepthMask(GL_TRUE);
    // The sky covers whatever is left, so the colours need no clearing.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    const bool softCutouts = detail.smoothCutouts;
    // Soft cutouts are held back here because their edges need a finished background to blend
    // with.
    DrawSurfaces(plan.solid, detail, softCutouts ? Surfaces::Opaque : Surfaces::All);

    glDepthMask(GL_FALSE);
    DrawSky(view);
    if (softCutouts) {
        // Over the sky too, so that each edge blends with what shows behind it.
        glDepthMask(GL_TRUE);
        glEnable(GL_BLEND);
        DrawSurfaces(plan.solid, detail, Surfaces::Cutout);
        glDepthMask(GL_FALSE);
    }

    // Decals and signs lie flat on other surfaces.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull these surfaces towards the eye, so they win the depth test against the
    // wall or floor they lie on. Depth writes are off by now, so they do not hide one another.
    glPolygonOffset(-1, -2);
    glEnable(GL_BLEND);
    DrawSurfaces(plan.blended, detail);
    // Needs the plan built above for its occlusion. `signs` is a span and owns nothing, so its
    // batches have to stay in place until DrawLettering has used them.
    signs = flatPlan.BuildWorld(view, plan.Occlusion()).Batches();
    signsToClip = view.worldToClip;
    smallLettering.clear();
    for (const FlatBatch& batch : signs) {
        // One entry is added per batch, small or not, so that the indices of both lists match.
        smallLettering.push_back(letteringApart && batch.kind == FlatKind::Glyph &&
                                 SmallestGlyphPixels(batch, view) < SharpEnoughGlyphPixels);
    }
    flatPass.Draw(signs, view.worldToClip, Glyphs::Broad, Lettering::Left, smallLettering);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Outlines therefore show through whatever stands in front of them.
    glDisable(GL_DEPTH_TEST);
    DrawOutlines(view);
}

void WorldPass::DrawLettering(GLuint pictureDepths, Vec2 pictureScale) {
    glActiveTexture(GL_TEXTURE0 + PictureDepthUnit);
    glBindTexture(GL_TEXTURE_2D, pictureDepths);
    glEnable(GL_BLEND);
    // Uses the matrix kept from Draw, so the lettering fits the picture even if the camera has
    // moved since. The caller binds the target and sets its viewport.
    flatPass.Draw(signs, signsToClip, Glyphs::Broad, Lettering::BehindPicture, smallLettering, pictureScale);
}

void WorldPass::UpdateModels() {
    models.Update();
    silhouette.Sweep();
    if (std::exchange(mergeRevision, models.MergeRevision()) != mergeRevision)
        Upload(GL_ARRAY_BUFFER, mergedVertices, models.MergedVertices(), GL_STATIC_DRAW);
}

void WorldPass::UpdateLight(const View& view, const Detail& detail, bool atOnce) {
    shaders::World world = DescribeWorld(view, SceneLighting(), FindSun());
    // With shadows off the matrix stays unset, which does no harm because UseMaterial then picks
    // the Unshadowed variant, and that does not read the map.
    if (detail.sunShadows) {
        shadowMap.Update(models, view.eye, world.towardSun, atOnce);
        world.worldToShadow = shadowMap.Bind();
    }

    // Binding the shadow map switched the active texture unit, so it is chosen again here.
    glActiveTexture(GL_TEXTURE0 + FloorUnit);
    glBindTexture(GL_TEXTURE_2D, floorTexture);
    // The texture is uploaded again just when the floor map reports a change; otherwise the last
    // picture stays in use.
    if (floorMap.Update(models, planners)) {
        const Bitmap& picture = floorMap.Picture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
    const Rect& area = floorMap.Area();
    // Maps the area to 0 to 1: with a minimum of -20 and a size of 80, x = 20 becomes 20 / 80 +
    // 0.25 = 0.5.
    world.floorArea = {1.f / area.Size(), -area.Min() / area.Size()};

    // This also binds the buffer to the general uniform target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, WorldBlock, uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof world, &world, GL_STREAM_DRAW);
}

void WorldPass::UploadPlan() {
    // Some layout that owns `indices` must be bound for the index upload; the other two refer to
    // the same buffer and see the new contents.
    glBindVertexArray(placedLayout);
    Upload(GL_ARRAY_BUFFER, planVertices, plan.vertices);
    Upload(GL_ARRAY_BUFFER, instances, plan.instances);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, plan.indices);
}

void WorldPass::DrawSurfaces(std::span<const engine::Draw> draws, const Detail& detail, Surfaces which) {
    for (const engine::Draw& draw : draws) {
        const bool isCutout = draw.material->blend == Blend::Cutout;
        // With Surfaces::All neither test applies, so cutouts are drawn among the opaque surfaces.
        if ((which == Surfaces::Opaque && isCutout) || (which == Surfaces::Cutout && !isCutout)) continue;
        UseMaterial(draw, detail);
        switch (draw.source) {
            case VertexSource::Merged: glBindVertexArray(mergedLayout); break;
            case VertexSource::Placed: glBindVertexArray(placedLayout); break;
            case VertexSource::Instanced:
                glBindVertexArray(instancedLayout);
                // The matrix offsets depend on the draw's first instance, so they are set again
                // for each instanced draw.
                LayOutMatrices(instances, draw.firstInstance);
                break;
        }
        device.DrawTriangles(draw.firstIndex, draw.indexCount, draw.instanceCount);
    }
}

void WorldPass::UseMaterial(const engine::Draw& draw, const Detail& detail) {
    const Material& material = *draw.material;
    unsigned features = 0;
    if (material.texture) features |= Textured;
    // Both flags are set for soft edges; the shader tests SOFT_CUTOUT first, so it wins over the
    // hard threshold.
    if (material.blend == Blend::Cutout) features |= detail.smoothCutouts ? Cutout | SoftCutout : Cutout;
    if (draw.source == VertexSource::Instanced) features |= Instanced;
    if (material.lit) {
        features |= Lit;
        // Fine draws are lit at their vertices, the others at each pixel.
        if (!draw.isFine) features |= PerPixel;
        if (material.gloss > 0) features |= Glossy;
        if (material.twoSided) features |= TwoSided;
        if (!detail.sunShadows) {
            features |= Unshadowed;
        } else if (device.IsSmooth()) {
            features |= SoftShadows;
        }
    }

    const Program& program = device.Use(shaders::Surface, features);
    const Color color = material.color;
    const Vec4 glow = Linear(material.glow) * SceneLighting().lamps;
    // An opaque material's alpha is replaced by 1, since the vertex stage multiplies the colour by
    // alpha and would darken it.
    glUniform4f(program.color, color.r, color.g, color.b, material.blend == Blend::Opaque ? 1 : color.a);
    glUniform4f(program.glow, glow.r, glow.g, glow.b, material.gloss);
    // With 0 the written alpha is 0 and fog fades the light to black instead of adding the fog's
    // colour.
    glUniform1f(program.opacityScale, material.blend == Blend::Additive ? 0 : 1);
    if (material.texture) device.Bind(material.texture, Mipmaps::With);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
}

void WorldPass::DrawSky(const View& view) {
    Mat4 screenToRay = view.viewToWorld;
    // Scales the camera's right and up axes to the edges of the view: 1920 by 1080 with a focal
    // length of 960 gives 1 and 0.5625. The forward axis keeps its length.
    for (int axis : {0, 1}) screenToRay[axis] *= view.size[axis] / 2 / view.focalLength;
    // Without lamps `night` is 0 and the stars would add nothing, so the cheaper variant is used.
    const Program& program = device.Use(shaders::Sky, SceneLighting().lamps > 0 ? Stars : 0u);
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &screenToRay[0].x);
    glBindVertexArray(skyLayout);
    device.DrawTriangles(0, 6);
}

void WorldPass::DrawOutlines(const View& view) {
    GLint mark = 0;
    for (const Outline* outline : Listing<Outline>::All()) {
        if (!outline->IsActiveAndEnabled()) continue;
        silhouette.Trace(*outline, view);
        if (silhouette.Cover().indices.empty()) continue;

        // Runs from 1 to 255 and then back to 1, leaving out 0, the usual cleared value. A mark of
        // its own keeps one outline's cover from blocking the strokes of the next.
        mark = mark % 0xFF + 1;
        glEnable(GL_STENCIL_TEST);
        // The cover writes the mark without touching colour; the strokes then pass just where the
        // mark is missing, so they stay outside the silhouette.
        glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        flatPass.Draw({&silhouette.Cover(), 1}, view.worldToClip);

        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        flatPass.Draw(silhouette.Strokes().Batches(), view.size);
        glDisable(GL_STENCIL_TEST);
    }
}

}  // namespace engine::gl
