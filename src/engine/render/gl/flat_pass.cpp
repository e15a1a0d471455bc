/*
 * Draws two-dimensional batches in one upload. `Draw` joins the vertices and indices of the chosen
 * batches into shared buffers, then walks the same batches again, picking program, texture and
 * blending for each. `FeaturesOf` maps a batch to its shader variant, and `Prepare` runs dummy
 * batches through `Draw` to have those variants built early. Culling and blending are left as the
 * last draw set them, and the blend function is not set here.
 */
#include "engine/render/gl/flat_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/shaders.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

unsigned FeaturesOf(const FlatBatch& batch, Glyphs glyphs) {
    // One vertex with a fill below 1 makes the whole batch radial. Only shapes and pictures heed
    // this.
    const bool isPartlyFilled = std::any_of(batch.vertices.begin(), batch.vertices.end(),
                                            [](const FlatVertex& vertex) { return vertex.edge.y < 1; });
    const unsigned shaped = Shaped | (isPartlyFilled ? Radial : 0u);
    switch (batch.kind) {
        case FlatKind::Opaque:
        case FlatKind::Tint: break;
        case FlatKind::Print: return Textured;
        case FlatKind::Shape: return shaped;
        case FlatKind::Picture: return shaped | Textured;
        case FlatKind::Glyph: return glyphs == Glyphs::Broad ? Glyph | BroadGlyph : Glyph;
    }
    return 0;
}

}  // namespace

FlatPass::FlatPass(Device& device) : device(device) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    // Attribute 1 reads `uv` and `offset` together as one vector of four, so they must lie side by
    // side.
    static_assert(offsetof(FlatVertex, offset) == offsetof(FlatVertex, uv) + sizeof(Vec2));
    SetAttribute(1, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, shape));
    SetAttribute(3, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, edge));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void FlatPass::Draw(std::span<const FlatBatch> batches, const Mat4& toClip, Glyphs glyphs,
                    Lettering lettering, std::span<const std::uint8_t> apart, Vec2 pictureScale) {
    const auto isPainted = [&](std::size_t batch) {
        // `apart` is not read for `Included` and may then be empty. Otherwise it needs an entry
        // for each batch.
        return lettering == Lettering::Included ||
               (apart[batch] != 0) == (lettering == Lettering::BehindPicture);
    };
    vertices.clear();
    indices.clear();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (!isPainted(i)) continue;
        // Indices count from the batch's own first vertex and are shifted before its vertices are
        // added: after a batch of 4 vertices, index 0 becomes 4.
        for (std::uint32_t index : batches[i].indices) indices.push_back(vertices.size() + index);
        vertices.insert(vertices.end(), batches[i].vertices.begin(), batches[i].vertices.end());
    }
    if (indices.empty()) return;
    // Must come before the uploads, because the index buffer's binding belongs to the bound vertex
    // array.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);

    glDisable(GL_CULL_FACE);
    const unsigned hiding = lettering == Lettering::BehindPicture ? BehindPicture : 0u;
    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // Has to skip exactly the batches skipped above, or `firstIndex` would point into another
        // batch's indices.
        if (!isPainted(i)) continue;
        const FlatBatch& batch = batches[i];
        // Makes the program current, which the uniform calls below rely on.
        const Program& program = device.Use(shaders::Flat, FeaturesOf(batch, glyphs) | hiding);
        glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &toClip[0].x);
        glUniform2f(program.pictureScale, pictureScale.x, pictureScale.y);
        if (batch.texture)
            device.Bind(batch.texture, batch.kind == FlatKind::Picture ? Mipmaps::With : Mipmaps::Without);
        SetEnabled(GL_BLEND, batch.kind != FlatKind::Opaque);
        device.DrawTriangles(firstIndex, batch.indices.size());
        firstIndex += batch.indices.size();
    }
}

void FlatPass::Draw(std::span<const FlatBatch> batches, Vec2 size) {
    Draw(batches, glm::ortho(0.f, size.x, 0.f, size.y));
}

void FlatPass::Prepare() {
    const auto picture = std::make_shared<const Texture>(Bitmap(1, 1));
    std::vector<FlatBatch> batches;
    for (const FlatKind kind : {FlatKind::Opaque, FlatKind::Tint, FlatKind::Print, FlatKind::Shape,
                                FlatKind::Picture, FlatKind::Glyph}) {
        const bool textured = kind == FlatKind::Print || kind == FlatKind::Picture || kind == FlatKind::Glyph;
        // A radial fill is a program of its own; all three corners in one place cover no pixel.
        for (const float fill : {1.f, 0.f})
            batches.push_back({kind, textured ? picture : nullptr, {{.edge = {0, fill}}}, {0, 0, 0}});
    }
    // The twelve batches need seven programs, as fill matters to two kinds only and `Opaque` and
    // `Tint` share one. The broad glyph adds an eighth.
    Draw(batches, Mat4(1));
    Draw(batches, Mat4(1), Glyphs::Broad);
    // Marks the last two batches, the glyphs, and so depends on the order of kinds above. Only the
    // broad glyph gets a variant hidden by depth, the ninth program.
    const std::vector<std::uint8_t> glyphs = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    Draw(batches, Mat4(1), Glyphs::Broad, Lettering::BehindPicture, glyphs);
}

}  // namespace engine::gl
