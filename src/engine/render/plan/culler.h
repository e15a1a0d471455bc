#pragma once

#include "engine/render/detail.h"
#include "engine/render/plan/far_blocks.h"
#include "engine/render/plan/model_set.h"
#include "engine/render/plan/occlusion_buffer.h"

namespace engine {

/// A patch to be drawn.
struct Piece {
    const Material* material;
    const Patch* patch;
    const Mat4* matrix;  ///< Null for a merged patch.
    std::uint32_t firstMergedVertex;
    float distance;
    float leastVolume;  ///< For `Patch::AppendFacing`.
    bool mirrored;
    bool onGround;
    bool isFine;  ///< Its triangles are so small that light worked out at their corners is enough.
};

/// Finds the patches that are in the picture, large enough to see, and not behind something else.
class Culler {
public:
    /// The team shares out the work.
    void FindVisible(const ModelSet& models, const View& view, const Detail& detail,
                     std::vector<Piece>& pieces, base::Team& team);
    /// As the last search left it.
    const OcclusionBuffer& Occlusion() const { return occlusion; }

private:
    struct Candidate {
        Piece piece;
        Bounds bounds;
    };

    /// Adds the model's patches that are in the picture and large enough to see.
    static void Consider(const Model& model, const View& view, const Detail& detail,
                         std::vector<Candidate>& found);

    FarBlocks farBlocks;
    std::vector<const Model*> inView, largeModels, smallModels;
    std::vector<Candidate> candidates;
    std::vector<OcclusionBuffer::Occluder> occluders;
    OcclusionBuffer occlusion;
    std::vector<std::vector<const Model*>> modelParts;
    std::vector<std::vector<Candidate>> candidateParts;
    std::vector<std::vector<Piece>> pieceParts;
};

}  // namespace engine
