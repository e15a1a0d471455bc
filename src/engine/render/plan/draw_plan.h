#pragma once

#include "base/team.h"
#include "engine/render/plan/culler.h"

namespace engine {

class LineRenderer;

/// Where a draw's vertices are.
enum class VertexSource {
    Merged,     ///< The model set's, which stay on the GPU.
    Placed,     ///< The plan's, in world space.
    Instanced,  ///< The plan's, once for each of a run of matrices.
};

/// What a plan is made for.
enum class Tuning {
    Gpu,       ///< Copies are instanced and every pixel is lit.
    Software,  ///< Copies are placed here, less what paints nothing; fine pieces are lit at their corners.
};

struct Draw {
    const Material* material;
    VertexSource source;
    bool isFine = false;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 1;
};

/// The surfaces of one picture as few draws as their materials allow.
class DrawPlan {
public:
    /// The team shares out the work.
    void Build(const ModelSet& models, const View& view, const Detail& detail, Tuning tuning,
               base::Team& team);
    const OcclusionBuffer& Occlusion() const { return culler.Occlusion(); }

    std::vector<Draw> solid;    ///< Roughly front to back.
    std::vector<Draw> blended;  ///< Back to front.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Mat4> instances;

private:
    /// One thing to add, in the order of the draws.
    struct Step {
        std::span<const Piece> pieces;  ///< One, or the copies of an instanced draw.
        bool instanced;
        bool blended;
    };
    /// What a piece adds: the indices of its triangles that may show, and the vertices that a placed piece
    /// brings, numbered from 0. Neighbours are filled by different threads, so each has cache lines of its
    /// own.
    struct alignas(64) Choice {
        std::vector<std::uint32_t> indices;
        std::vector<Vertex> vertices;
    };
    /// Where a step's indices, vertices and instances begin in the plan's.
    struct Place {
        std::size_t firstIndex = 0;
        std::size_t firstVertex = 0;
        std::size_t firstInstance = 0;
    };
    /// What each member of the team works in, on cache lines of its own.
    struct alignas(64) Scratch {
        std::vector<std::uint32_t> chosen;    ///< Indices into one patch.
        std::vector<std::uint32_t> placedAt;  ///< Where each of that patch's vertices lies in the choice.
    };

    void PlanSolid(std::span<Piece> solidPieces);
    void PlanBlended(std::span<Piece> blendedPieces);
    /// Plans the instanced draws of the pieces that have enough copies, and gives back the others.
    std::span<Piece> TakeInstances(std::span<Piece> run);
    /// Works out the choices of all steps side by side, gives each its place and its draw one after another,
    /// then writes them into their places side by side.
    void TakeSteps(base::Team& team);
    void Choose(const Piece& piece, Choice& choice, Scratch& scratch) const;
    /// Fills `chosen` with the piece's triangles that may show.
    void ChooseTriangles(const Piece& piece, Vec3 localEye, std::vector<std::uint32_t>& chosen) const;
    /// Gives the step the place after `end`, moves `end` past it and adds its indices to the draws.
    void Lay(const Step& step, const Choice& choice, Place& end, Place& place);
    void Write(const Step& step, const Choice& choice, const Place& place);
    void AddHose(const LineRenderer& line);
    /// Adds the draw's indices to the last draw if that is of the same kind and ends where they begin, else
    /// adds the draw.
    static void Extend(std::vector<Draw>& draws, const Draw& added);

    const View* view = nullptr;
    Tuning tuning = Tuning::Gpu;
    Culler culler;
    std::vector<Piece> pieces;
    std::vector<std::span<Piece>> runs;
    std::vector<Step> steps;
    std::vector<Piece> instancedCopies;        ///< Of one run, while its other pieces are gathered.
    std::vector<std::size_t> instancedCounts;  ///< Of each mesh in `instancedCopies`.
    std::vector<Choice> choices;   ///< One for each step, kept from picture to picture for their memory.
    std::vector<Place> places;     ///< One for each step.
    std::vector<Scratch> scratch;  ///< One for each member of the team.
    Material hoseMaterial{.gloss = 0.3f};
};

}  // namespace engine
