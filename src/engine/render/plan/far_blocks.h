#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/detail.h"
#include "engine/render/material.h"
#include "engine/render/plan/model_set.h"
#include "engine/render/plan/view.h"

namespace engine {

/// Stands one box in for the models under each `OneBlockAfar` that the view sees narrower than
/// `Detail::blockPixels` beyond `Detail::wholeWithinMetres`, or whose things at the front are too small to
/// draw, in the mean colour of the first of them.
class FarBlocks {
public:
    struct Block {
        const Patch* patch;
        const Material* material;
        const Mat4* matrix;
        Bounds bounds;
    };

    /// Takes the models that the blocks stand in for out of `models`.
    void Find(const View& view, const Detail& detail, std::vector<const Model*>& models);
    /// As the last `Find` left them.
    const std::vector<Block>& Blocks() const { return blocks; }

private:
    struct Group {
        Bounds bounds;
        Bounds local;  ///< In the space of the `OneBlockAfar`'s node, which the block turns with.
        const Model* first;
        /// Of those in view that do not stand behind others like them, in pixels.
        float narrowestInFront = std::numeric_limits<float>::infinity();
        bool outlined = false;  ///< Holds what an enabled `Outline` marks.
        bool far = false;
    };

    const Patch& PatchFor(const Model& model);
    /// Lit as the model's first slot is. Blocks carry their colours at their corners, so they share these.
    const Material* MaterialFor(const Model& model) const;

    std::unordered_map<const void*, Group> groups;
    std::vector<Mat4> matrices;
    std::vector<Block> blocks;
    /// By the mesh and the material of its first slot, which are kept so that the keys stay theirs.
    struct Look {
        std::shared_ptr<const Mesh> mesh;
        MaterialPtr material;
        Patch patch;
    };
    /// A deque, since the blocks of one picture point into it while it grows.
    std::unordered_map<const Mesh*, std::deque<Look>> looks;
    Material lit;
    Material unlit{.lit = false};
};

/// The mean colour of the mesh's surface as its materials paint it, weighed by area.
Color MeanColor(const Mesh& mesh, const std::vector<MaterialPtr>& materials);

}  // namespace engine
