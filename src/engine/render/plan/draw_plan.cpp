#include "engine/render/plan/draw_plan.h"

#include <cmath>
#include <tuple>

#include "engine/render/effects.h"

namespace engine {
namespace {

/// Fewer copies of a patch than add up to this many vertices are cheaper to place here than to give a draw.
constexpr std::size_t FewestInstancedVertices = 4096;
constexpr std::size_t FewestInstances = 4;

constexpr std::uint32_t HoseSegments = 16;
constexpr std::uint32_t HoseSides = 6;

bool IsSolid(const Piece& piece) {
    return piece.material->blend == Blend::Opaque || piece.material->blend == Blend::Cutout;
}

/// Calls `visit` with each run of neighbours that have the same key.
template <class Key, class Visit>
void ForEachRun(std::span<const Piece> pieces, Key key, Visit visit) {
    for (auto first = pieces.begin(); first != pieces.end();) {
        const auto last =
            std::find_if(first, pieces.end(), [&](const Piece& piece) { return key(piece) != key(*first); });
        visit(std::span(first, last));
        first = last;
    }
}

template <class Range, class Key>
void SortBy(Range&& range, Key key) {
    std::sort(range.begin(), range.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

/// Equal for pieces that can share a draw.
auto BatchKey(const Piece& piece) {
    return std::pair(piece.matrix != nullptr, piece.material);
}

/// Equal for pieces that can be instances of each other.
auto CopyKey(const Piece& piece) {
    return std::pair(piece.matrix ? piece.patch : nullptr, piece.mirrored);
}

bool IsWorthInstancing(std::span<const Piece> copies) {
    const Piece& first = copies.front();
    return first.matrix && !first.mirrored && copies.size() >= FewestInstances &&
           copies.size() * first.patch->vertices.size() >= FewestInstancedVertices;
}

}  // namespace

void DrawPlan::Build(const ModelSet& models, const View& view) {
    eye = view.eye;
    solid.clear();
    blended.clear();
    vertices.clear();
    indices.clear();
    instances.clear();

    culler.FindVisible(models, view, pieces);
    const auto firstBlended = std::partition(pieces.begin(), pieces.end(), IsSolid);
    AddSolid({pieces.begin(), firstBlended});
    for (const LineRenderer* line : Listing<LineRenderer>::All()) {
        if (line->IsActiveAndEnabled() && line->from != line->to) AddHose(*line);
    }
    AddBlended({firstBlended, pieces.end()});
}

void DrawPlan::AddSolid(std::span<Piece> solidPieces) {
    SortBy(solidPieces, [](const Piece& piece) { return std::tuple(BatchKey(piece), CopyKey(piece), piece.distance); });
    runs.clear();
    ForEachRun(solidPieces, BatchKey, [this](auto run) { runs.push_back(run); });
    SortBy(runs, [](auto run) { return std::pair(run.back().matrix != nullptr, run.back().distance); });

    for (const auto run : runs) {
        ForEachRun(run, CopyKey, [this](auto copies) {
            if (IsWorthInstancing(copies)) AddInstanced(copies);
        });
        ForEachRun(run, CopyKey, [this](auto copies) {
            if (IsWorthInstancing(copies)) return;
            for (const Piece& piece : copies) AddPiece(piece, solid);
        });
    }
}

void DrawPlan::AddBlended(std::span<Piece> blendedPieces) {
    // Marks on the ground hardly overlap, so they are kept together for fewer draws.
    SortBy(blendedPieces, [](const Piece& piece) {
        return std::tuple(!piece.onGround, piece.onGround && piece.matrix, piece.onGround ? piece.material : nullptr,
                          -piece.distance);
    });
    for (const Piece& piece : blendedPieces) AddPiece(piece, blended);
}

void DrawPlan::AddInstanced(std::span<const Piece> copies) {
    const Patch& patch = *copies.front().patch;
    solid.push_back({copies.front().material, VertexSource::Instanced, indices.size(), patch.indices.size(),
                     instances.size(), copies.size()});
    patch.AppendAll(vertices.size(), indices);
    vertices.insert(vertices.end(), patch.vertices.begin(), patch.vertices.end());
    for (const Piece& copy : copies) instances.push_back(*copy.matrix);
}

void DrawPlan::AddPiece(const Piece& piece, std::vector<Draw>& draws) {
    const Patch& patch = *piece.patch;
    const std::size_t firstIndex = indices.size();
    // Blended pieces take turns by distance, and would split each other's draws if they had two sources.
    const bool staysMerged = !piece.matrix && (IsSolid(piece) || piece.onGround);
    const std::uint32_t firstVertex = staysMerged ? piece.firstMergedVertex : vertices.size();
    Vec3 localEye = eye;
    if (!staysMerged) vertices.insert(vertices.end(), patch.vertices.begin(), patch.vertices.end());
    if (piece.matrix) {
        const VertexTransform place(*piece.matrix);
        std::transform(vertices.begin() + firstVertex, vertices.end(), vertices.begin() + firstVertex, place);
        localEye = place.Undo(eye);
    }

    if (piece.material->twoSided) {
        patch.AppendAll(firstVertex, indices);
    } else {
        patch.AppendFacing(localEye, firstVertex, indices);
    }
    if (piece.mirrored) ReverseWinding(std::span(indices).subspan(firstIndex));
    Extend(draws, piece.material, staysMerged ? VertexSource::Merged : VertexSource::Placed, firstIndex);
}

void DrawPlan::AddHose(const LineRenderer& line) {
    const std::size_t firstIndex = indices.size();
    const std::uint32_t firstVertex = vertices.size();
    const Vec3 chord = line.to - line.from;
    const Vec3 side = chord.x == 0 && chord.z == 0 ? axis::Right : glm::normalize(glm::cross(axis::Up, chord));
    const std::uint32_t color = line.color.Packed();

    for (std::uint32_t ring = 0; ring <= HoseSegments; ++ring) {
        const float t = static_cast<float>(ring) / HoseSegments;
        const Vec3 center = line.from + chord * t - axis::Up * (4 * line.sag * t * (1 - t));
        const Vec3 tangent = Normalized(chord - axis::Up * (4 * line.sag * (1 - 2 * t)));
        for (std::uint32_t corner = 0; corner < HoseSides; ++corner) {
            const float angle = 2 * Pi * corner / HoseSides;
            const Vec3 normal = side * std::cos(angle) + glm::cross(tangent, side) * std::sin(angle);
            vertices.push_back({center + normal * (line.width / 2), normal, {}, color});
            if (ring == HoseSegments) continue;
            const std::uint32_t a = firstVertex + ring * HoseSides + corner;
            const std::uint32_t b = firstVertex + ring * HoseSides + (corner + 1) % HoseSides;
            indices.insert(indices.end(), {a, b, b + HoseSides, a, b + HoseSides, a + HoseSides});
        }
    }
    Extend(solid, &hoseMaterial, VertexSource::Placed, firstIndex);
}

void DrawPlan::Extend(std::vector<Draw>& draws, const Material* material, VertexSource source,
                      std::size_t firstIndex) {
    if (indices.size() == firstIndex) return;
    if (draws.empty() || draws.back().material != material || draws.back().source != source)
        draws.push_back({material, source, firstIndex});
    draws.back().indexCount = indices.size() - draws.back().firstIndex;
}

}  // namespace engine
