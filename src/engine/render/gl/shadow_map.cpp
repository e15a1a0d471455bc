/*
 * Keeps two depth maps of the scenery as the sun sees it: one is sampled while the other is
 * filled. Update decides whether a new map is due, Start fixes its matrix and gathers the indices
 * of its casters, and Continue draws a slice of them and swaps the two after the last. The merged
 * vertices must stay the same from the first slice to the last, which the merge revision checks.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/gl/shaders.h"

namespace engine::gl {
namespace {

/// In metres: how far the map reaches across the sun's rays, and along them.
constexpr float Reach = 52;
constexpr float Depth = 400;
// With a reach of 52, about 40 metres of map are still left ahead of the eye when a new one falls
// due.
constexpr float LongestWalk = 12;
/// In degrees. It moves the shadow of a roof by about one texel.
constexpr float LargestSunTurn = 0.6f;
// Counted in indices, three to a triangle: 90000 of them take ten frames.
constexpr std::size_t IndicesPerFrame = 3 * 3000;
/// What stays below this height is the ground, which has nothing to cast a shadow on.
constexpr float LowestCaster = 0.1f;

/// The texels keep their places in the world wherever the centre is, so edges do not crawl as the eye moves.
Mat4 SunProjection(Vec3 center, Vec3 towardSun) {
    // A pure rotation's transpose is its inverse, so this turns world directions into the sun's
    // axes.
    const Mat4 toSunSpace = glm::transpose(ComposeMatrix({}, LookRotation(-towardSun), Vec3(1)));
    // 104 metres over 2046 texels, about 5 cm each; the two left out are the clear border.
    constexpr float Texel = 2 * Reach / (ShadowMap::Resolution - 2);
    // Rounds to whole texels: 10.03 becomes about 10.01.
    const Vec3 middle = glm::round(Vec3(toSunSpace * Vec4(center, 1)) / Texel) * Texel;
    return glm::orthoLH_NO(middle.x - Reach, middle.x + Reach, middle.y - Reach, middle.y + Reach,
                           middle.z - Depth, middle.z + Depth) *
           toSunSpace;
}

}  // namespace

ShadowMap::ShadowMap(Device& device, GLuint mergedVertices) : device(device) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));

    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    for (const Layer& layer : layers) {
        glBindTexture(GL_TEXTURE_2D, layer.depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Resolution, Resolution);
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Makes the texture fit for a sampler2DShadow, which returns the outcome of a depth
        // comparison instead of the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.depth, 0);
    }
}

void ShadowMap::Update(const ModelSet& models, Vec3 eye, Vec3 towardSun, bool atOnce) {
    const Subject wanted{eye, towardSun, models.SceneryRevision()};
    atOnce |= !subject;
    // The gathered indices point into the old merged vertices, so a half-drawn map has to start
    // over.
    const bool lostVertices = drawing && mergeRevision != models.MergeRevision();
    // Unless `atOnce` is set, a map under way is finished even if it has gone stale; otherwise a
    // fast eye could restart it again and again and no new map would be shown.
    if (lostVertices || ((atOnce || !drawing) && IsStale(wanted))) Start(models, wanted);
    if (drawing) Continue(atOnce ? casters.size() : IndicesPerFrame);
}

Mat4 ShadowMap::Bind() const {
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, layers[shown].depth);
    // Clip -1 to 1 has to land inside the border: 1 becomes 0.5 + 0.4995, which is 2047 / 2048.
    constexpr float Inner = 0.5f * (Resolution - 2) / Resolution;
    return glm::scale(glm::translate(Mat4(), Vec3(0.5f)), {Inner, Inner, 0.5f}) * layers[shown].worldToClip;
}

bool ShadowMap::IsStale(const Subject& wanted) const {
    // The distance between two unit vectors is close to their angle in radians when it is this
    // small.
    return !subject || subject->sceneryRevision != wanted.sceneryRevision ||
           glm::distance(subject->center, wanted.center) > LongestWalk ||
           glm::distance(subject->towardSun, wanted.towardSun) > glm::radians(LargestSunTurn);
}

void ShadowMap::Start(const ModelSet& models, const Subject& wanted) {
    // Set at the start, so that staleness is judged against the map under way and not the one on
    // show.
    subject = wanted;
    mergeRevision = models.MergeRevision();
    drawing = true;
    drawnIndices = 0;
    Layer& layer = layers[1 - shown];
    layer.worldToClip = SunProjection(wanted.center, wanted.towardSun);

    casters.clear();
    models.ForEachSolidPatch([&](const Patch& patch, std::uint32_t firstVertex) {
        const Bounds inMap = patch.bounds.Transformed(layer.worldToClip);
        const bool isOutside = inMap.min.x > 1 || inMap.min.y > 1 || inMap.max.x < -1 || inMap.max.y < -1;
        if (!isOutside && patch.bounds.max.y >= LowestCaster) patch.AppendAll(firstVertex, casters);
    });
    // The index buffer's binding belongs to the vertex array, so the layout must be bound before
    // the upload.
    glBindVertexArray(layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, casters);
}

void ShadowMap::Continue(std::size_t indexCount) {
    const Layer& layer = layers[1 - shown];
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    // Clearing depth has no effect while the depth mask is off.
    glDepthMask(GL_TRUE);
    // Later slices add to the first, so the clear happens once per map.
    if (drawnIndices == 0) glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay clear, so all beyond the map is in the sun.
    glViewport(1, 1, Resolution - 2, Resolution - 2);

    indexCount = std::min(indexCount, casters.size() - drawnIndices);
    if (indexCount > 0) {
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth away from the sun, so that lit surfaces do not shade themselves.
        glPolygonOffset(2, 2);
        glUniformMatrix4fv(device.Use(shaders::Depth, 0).matrix, 1, GL_FALSE, &layer.worldToClip[0].x);
        glBindVertexArray(layout);
        device.DrawTriangles(drawnIndices, indexCount);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    drawnIndices += indexCount;
    // With no casters this is false at once, and the cleared map is shown.
    drawing = drawnIndices < casters.size();
    if (!drawing) shown = 1 - shown;
}

}  // namespace engine::gl
