#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/listing.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

struct Mesh;

/// Draws a mesh at its node, with one material for each slot.
class MeshRenderer final : public Component {
public:
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<MaterialPtr> materials);

    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
    const std::vector<MaterialPtr>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialPtr> materials);
    void SetMaterial(std::size_t slot, MaterialPtr material);
    /// Gives the slot a copy of its material that only this renderer has, the first time, and returns it.
    Material& OwnMaterial(std::size_t slot = 0);

    /// In the node's space.
    const Bounds& LocalBounds() const;
    Bounds WorldBounds() const;
    /// Rises when the node has moved since the last `WorldBounds`.
    unsigned MoveCount() const { return moveCount; }

private:
    void OnEnable() override { listing.NoteChange(); }
    void OnDisable() override { listing.NoteChange(); }
    void OnMoved() override;

    std::shared_ptr<const Mesh> mesh;
    std::vector<MaterialPtr> materials;
    std::vector<MaterialPtr> ownMaterials;
    mutable std::optional<Bounds> localBounds;
    mutable std::optional<Bounds> worldBounds;
    unsigned moveCount = 0;
    Listing<MeshRenderer> listing{this};
};

/// Promises that the renderers at and under its node seldom move or change, so they may be merged and cast
/// the cached sun shadows. A change still shows; it only costs more.
class StaticGeometry final : public Component {};

/// Marks the renderers at and under its node as standing behind others like them, such as goods behind the
/// front row of a shelf, so that a lower quality level may leave them out in the distance.
class BehindOthers final : public Component {};

/// Marks the renderers under its node as a group, such as the goods on one shelf, that a lower quality level
/// may draw as one box in their mean colour where it sees them small.
class OneBlockAfar final : public Component {};

/// While enabled, draws a line round the renderers at and under its node, hidden parts included.
class Outline final : public Component {
public:
    Color color = colors::Green;
    float width = 5;  ///< Pixels at 1080 lines.

private:
    Listing<Outline> listing{this};
};

}  // namespace engine
