/*
 * Turns the visible pieces of a scene into lists of draws over common index, vertex and instance
 * arrays. `Build` has the culler fill `pieces`, orders them into steps, solid ones first and
 * blended ones after, and hands over to `TakeSteps`. That chooses triangles in parallel, gives the
 * steps their places in the arrays one after another, and writes them in parallel again; hoses are
 * appended last. Runs and steps are spans into `pieces`, so it must not be resized or reordered
 * between planning a step and writing it.
 */
#include "engine/render/plan/draw_plan.h"

#include <cmath>
#include <tuple>

#include "engine/render/effects.h"
#include "engine/render/plan/pixel_sieve.h"

namespace engine {
namespace {

/// Fewer copies of a patch than add up to this many vertices are cheaper to place here than to give a draw.
constexpr std::size_t FewestInstancedVertices = 1024;
constexpr std::size_t FewestInstances = 4;

/// All that is nearer than one of these distances is drawn before all that is further, whatever its material.
constexpr float NearBand = 4;
constexpr float MiddleBand = 10;

constexpr std::uint32_t HoseSegments = 16;
constexpr std::uint32_t HoseSides = 6;

bool IsSolid(const Piece& piece) {
    return piece.material->blend == Blend::Opaque || piece.material->blend == Blend::Cutout;
}

/// Calls `visit` with each run of neighbours that have the same key.
template <class Key, class Visit>
void ForEachRun(std::span<Piece> pieces, Key key, Visit visit) {
    // Only neighbours are compared, so the pieces must already be sorted by the key. The end of a
    // run is found before the visit, which may therefore overwrite the pieces up to there, as
    // `TakeInstances` does.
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

// Gives 0 up to and including `NearBand`, 1 up to `MiddleBand` and 2 beyond: distances 4, 7 and 12
// give 0, 1 and 2.
int BandOf(const Piece& piece) {
    return (piece.distance > NearBand) + (piece.distance > MiddleBand);
}

/// Equal for pieces that can share a draw.
auto BatchKey(const Piece& piece) {
    return std::tuple(BandOf(piece), piece.matrix != nullptr, piece.isFine, piece.material);
}

/// Equal for pieces that can be instances of each other.
auto CopyKey(const Piece& piece) {
    return std::pair(piece.patch, piece.mirrored);
}

/// Blended pieces take turns by distance, and would split each other's draws if they had two sources.
bool StaysMerged(const Piece& piece) {
    return !piece.matrix && (IsSolid(piece) || piece.onGround);
}

// Both limits must be met: 4 copies of 256 vertices make 1024 and just pass, while 3 copies of
// 1000 fail on their number. Mirrored copies are left out because an instanced draw takes the
// patch's indices as they are, without the reversed winding that a mirror needs.
bool IsWorthInstancing(std::span<const Piece> copies) {
    const Piece& first = copies.front();
    return !first.mirrored && copies.size() >= FewestInstances &&
           copies.size() * first.patch->vertices.size() >= FewestInstancedVertices;
}

}  // namespace

void DrawPlan::Build(const ModelSet& models, const View& newView, const Detail& detail, Tuning newTuning,
                     base::Team& team) {
    view = &newView;
    tuning = newTuning;
    solid.clear();
    blended.clear();
    steps.clear();

    culler.FindVisible(models, *view, detail, pieces, team);
    for (Piece& piece : pieces) {
        const bool isLoose = piece.matrix && detail.looseThingsLitAtCorners;
        // The flag is part of `BatchKey`, so clearing it under the other tunings also keeps it
        // from splitting batches there.
        piece.isFine = (piece.isFine || isLoose) && tuning == Tuning::Software && IsSolid(piece);
    }
    const auto firstBlended = std::partition(pieces.begin(), pieces.end(), IsSolid);
    PlanSolid({pieces.begin(), firstBlended});
    PlanBlended({firstBlended, pieces.end()});
    TakeSteps(team);
}

// Sorts twice. The first sort brings equal batch keys together, nearest piece first; the material
// in the key is compared by address, which says nothing about depth. The second therefore reorders
// the runs, each ranked by its last and so furthest piece. It moves only the spans, not the pieces
// under them.
void DrawPlan::PlanSolid(std::span<Piece> solidPieces) {
    SortBy(solidPieces, [](const Piece& piece) { return std::pair(BatchKey(piece), piece.distance); });
    runs.clear();
    ForEachRun(solidPieces, BatchKey, [this](auto run) { runs.push_back(run); });
    // Loose things stand in front of the scenery that holds them.
    SortBy(runs,
           [](auto run) { return std::tuple(BandOf(run.back()), !run.back().matrix, run.back().distance); });

    for (std::span<Piece> run : runs) {
        // Merged pieces have no matrix for `Write` to copy into the instances.
        if (tuning == Tuning::Gpu && run.front().matrix) run = TakeInstances(run);
        for (const Piece& piece : run) steps.push_back({{&piece, 1}, false, false});
    }
}

// Returns the pieces that still need a step each. With two copies of A, five of B and one of C, of
// which only B is worth instancing, the run becomes A A C B B B B B: one step covers the five, and
// the first three are returned.
std::span<Piece> DrawPlan::TakeInstances(std::span<Piece> run) {
    SortBy(run, [](const Piece& piece) { return std::pair(CopyKey(piece), piece.distance); });
    // The pieces left to draw one by one are gathered at the front, over where earlier copies lay, so the
    // copies are set aside and laid behind them before any step points at them.
    std::size_t left = 0;
    instancedCopies.clear();
    instancedCounts.clear();
    ForEachRun(run, CopyKey, [&](std::span<Piece> copies) {
        if (IsWorthInstancing(copies)) {
            instancedCopies.insert(instancedCopies.end(), copies.begin(), copies.end());
            instancedCounts.push_back(copies.size());
        } else {
            // `left` never passes the piece being read, so nothing is overwritten before it has
            // been looked at.
            for (const Piece& piece : copies) run[left++] = piece;
        }
    });
    auto copies = run.begin() + left;
    std::ranges::copy(instancedCopies, copies);
    for (const std::size_t count : instancedCounts) {
        steps.push_back({std::span(copies, count), true, false});
        copies += count;
    }
    return run.first(left);
}

void DrawPlan::PlanBlended(std::span<Piece> blendedPieces) {
    // Marks on the ground hardly overlap, so they are kept together for fewer draws.
    SortBy(blendedPieces, [](const Piece& piece) {
        // False sorts first, so marks on the ground come before the rest, merged ones ahead of
        // loose ones, and then by material. All others have the same first three values and are
        // ordered by distance alone; the minus puts the furthest first, as blending needs.
        return std::tuple(!piece.onGround, piece.onGround && piece.matrix,
                          piece.onGround ? piece.material : nullptr, -piece.distance);
    });
    for (const Piece& piece : blendedPieces) steps.push_back({{&piece, 1}, false, true});
}

void DrawPlan::TakeSteps(base::Team& team) {
    // Grows but never shrinks, so the buffers inside keep their memory from one build to the next.
    // An instanced step's choice may hold what an earlier build left there; neither `Lay` nor
    // `Write` reads it.
    if (choices.size() < steps.size()) choices.resize(steps.size());
    if (scratch.size() < team.Size()) scratch.resize(team.Size());
    constexpr std::size_t StepsAtATime = 8;
    team.ForEach(steps.size(), StepsAtATime, [this](unsigned member, std::size_t index) {
        if (!steps[index].instanced) Choose(steps[index].pieces.front(), choices[index], scratch[member]);
    });

    places.resize(steps.size());
    Place end;
    for (std::size_t index = 0; index < steps.size(); ++index)
        Lay(steps[index], choices[index], end, places[index]);
    // Only what grows is cleared; the rest is overwritten.
    indices.resize(end.firstIndex);
    vertices.resize(end.firstVertex);
    instances.resize(end.firstInstance);
    // The ranges that `Lay` gave out do not overlap, so the members can write at once without
    // locks.
    team.ForEach(steps.size(), StepsAtATime,
                 [this](unsigned, std::size_t index) { Write(steps[index], choices[index], places[index]); });
    // Hoses are pushed onto the ends of the arrays, which may move them in memory, so this has to
    // wait until the parallel writing is over. A line whose ends meet has no chord to run along
    // and is skipped.
    for (const LineRenderer* line : Listing<LineRenderer>::All()) {
        if (line->IsActiveAndEnabled() && line->from != line->to) AddHose(*line);
    }
}

void DrawPlan::Choose(const Piece& piece, Choice& choice, Scratch& scratch) const {
    choice.indices.clear();
    choice.vertices.clear();
    if (StaysMerged(piece)) {
        ChooseTriangles(piece, view->eye, scratch.chosen);
        for (const std::uint32_t index : scratch.chosen)
            choice.indices.push_back(piece.firstMergedVertex + index);
        return;
    }

    const Patch& patch = *piece.patch;
    const VertexTransform place(piece.matrix ? *piece.matrix : Mat4());
    // The eye is brought into the patch's space once, which spares transforming vertices that no
    // chosen triangle uses. Those in use are placed once each, in order of first use: chosen
    // indices 7 3 9 3 9 4 become 0 1 2 1 2 3, with four vertices.
    ChooseTriangles(piece, place.Undo(view->eye), scratch.chosen);
    constexpr std::uint32_t Unplaced = ~0u;
    scratch.placedAt.assign(patch.vertices.size(), Unplaced);
    for (const std::uint32_t index : scratch.chosen) {
        std::uint32_t& placedAt = scratch.placedAt[index];
        if (placedAt == Unplaced) {
            placedAt = choice.vertices.size();
            choice.vertices.push_back(place(patch.vertices[index]));
        }
        choice.indices.push_back(placedAt);
    }
}

void DrawPlan::ChooseTriangles(const Piece& piece, Vec3 localEye, std::vector<std::uint32_t>& chosen) const {
    chosen.clear();
    if (piece.material->twoSided) {
        piece.patch->AppendAll(0, chosen);
    } else {
        piece.patch->AppendFacing(localEye, piece.leastVolume, 0, chosen);
    }
    if (tuning != Tuning::Gpu) SiftTriangles(piece.patch->vertices, piece.matrix, *view, chosen);
    // A mirroring matrix turns the winding round, so it is reversed beforehand to come out right.
    if (piece.mirrored) ReverseWinding(chosen);
}

// Gives the step the current end of the arrays and moves the end on by the step's size: with the
// end at index 100, a choice of 30 indices leaves it at 130. Each place depends on those before
// it, so the steps must be laid one by one and in order.
void DrawPlan::Lay(const Step& step, const Choice& choice, Place& end, Place& place) {
    place = end;
    const Piece& piece = step.pieces.front();
    if (step.instanced) {
        const Patch& patch = *piece.patch;
        // The index count is that of a single copy. The draw is not offered to `Extend`, because
        // each has its own range of instances.
        solid.push_back({piece.material, VertexSource::Instanced, false, end.firstIndex, patch.indices.size(),
                         end.firstInstance, step.pieces.size()});
        end.firstIndex += patch.indices.size();
        end.firstVertex += patch.vertices.size();
        end.firstInstance += step.pieces.size();
        return;
    }
    const bool staysMerged = StaysMerged(piece);
    Extend(step.blended ? blended : solid,
           {piece.material, staysMerged ? VertexSource::Merged : VertexSource::Placed, piece.isFine,
            end.firstIndex, choice.indices.size()});
    end.firstIndex += choice.indices.size();
    end.firstVertex += choice.vertices.size();
}

void DrawPlan::Write(const Step& step, const Choice& choice, const Place& place) {
    const auto toIndices = indices.begin() + place.firstIndex;
    const auto toVertices = vertices.begin() + place.firstVertex;
    if (step.instanced) {
        const Patch& patch = *step.pieces.front().patch;
        const auto firstVertex = static_cast<std::uint32_t>(place.firstVertex);
        std::transform(patch.indices.begin(), patch.indices.end(), toIndices,
                       [&](std::uint32_t index) { return firstVertex + index; });
        std::copy(patch.vertices.begin(), patch.vertices.end(), toVertices);
        std::transform(step.pieces.begin(), step.pieces.end(), instances.begin() + place.firstInstance,
                       [](const Piece& copy) { return *copy.matrix; });
        return;
    }
    if (StaysMerged(step.pieces.front())) {
        // These already count from the piece's first merged vertex, so they are copied unshifted;
        // no vertices were chosen to go with them.
        std::copy(choice.indices.begin(), choice.indices.end(), toIndices);
        return;
    }
    const auto firstVertex = static_cast<std::uint32_t>(place.firstVertex);
    std::copy(choice.vertices.begin(), choice.vertices.end(), toVertices);
    std::transform(choice.indices.begin(), choice.indices.end(), toIndices,
                   [&](std::uint32_t index) { return firstVertex + index; });
}

// Sweeps a tube along a hanging parabola: 17 rings of 6 corners make 102 vertices, and the 96
// quads between them 576 indices.
void DrawPlan::AddHose(const LineRenderer& line) {
    const std::size_t firstIndex = indices.size();
    const std::uint32_t firstVertex = vertices.size();
    const Vec3 chord = line.to - line.from;
    // A vertical chord is parallel to up, and their cross product would be zero, which cannot be
    // normalised.
    const Vec3 side =
        chord.x == 0 && chord.z == 0 ? axis::Right : glm::normalize(glm::cross(axis::Up, chord));
    const std::uint32_t color = line.color.Packed();

    for (std::uint32_t ring = 0; ring <= HoseSegments; ++ring) {
        const float t = static_cast<float>(ring) / HoseSegments;
        // The drop is zero at both ends and equals `sag` in the middle; a sag of 0.4 gives 0.3 at
        // a quarter of the way.
        const Vec3 center = line.from + chord * t - axis::Up * (4 * line.sag * t * (1 - t));
        const Vec3 tangent = Normalized(chord - axis::Up * (4 * line.sag * (1 - 2 * t)));
        for (std::uint32_t corner = 0; corner < HoseSides; ++corner) {
            const float angle = 2 * Pi * corner / HoseSides;
            // `side` is at right angles to both the chord and up, hence to every tangent, so one
            // `side` serves all rings and the tube does not twist.
            const Vec3 normal = side * std::cos(angle) + glm::cross(tangent, side) * std::sin(angle);
            vertices.push_back({center + normal * (line.width / 2), normal, {}, color});
            // The last ring only closes the quads of the one before it.
            if (ring == HoseSegments) continue;
            const std::uint32_t a = firstVertex + ring * HoseSides + corner;
            const std::uint32_t b = firstVertex + ring * HoseSides + (corner + 1) % HoseSides;
            indices.insert(indices.end(), {a, b, b + HoseSides, a, b + HoseSides, a + HoseSides});
        }
    }
    Extend(solid, {&hoseMaterial, VertexSource::Placed, true, firstIndex, indices.size() - firstIndex});
}

// Joins a draw to the last one when they are alike and their indices adjoin: 30 indices from 0 and
// 12 from 30 become 42 from 0. Empty ones are dropped first, so a step that lost all its triangles
// does not split its neighbours.
void DrawPlan::Extend(std::vector<Draw>& draws, const Draw& added) {
    if (added.indexCount == 0) return;
    const auto kindOf = [](const Draw& draw) { return std::tuple(draw.material, draw.source, draw.isFine); };
    if (!draws.empty() && kindOf(draws.back()) == kindOf(added) &&
        draws.back().firstIndex + draws.back().indexCount == added.firstIndex) {
        draws.back().indexCount += added.indexCount;
    } else {
        draws.push_back(added);
    }
}

}  // namespace engine
