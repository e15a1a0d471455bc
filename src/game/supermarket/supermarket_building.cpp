// The shop building's size and surfaces.
#include <algorithm>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/save/data_saver.h"
#include "game/supermarket/supermarket.h"

namespace game {
namespace {

// These times fit together: the old wall waits 3.2 seconds, sinks for 0.7 and is down at 3.9, just
// before it is destroyed at 4. A lifetime below the sum of the first two would cut the sinking
// short.
constexpr float OldWallWait = 3.2f;
constexpr float OldWallSinkSeconds = 0.7f;
constexpr float OldWallSinkDepth = 3;
constexpr float OldWallLifetime = 4;

/// Makes `copy` look and block like `source`, without any of its behaviour.
void CopyShape(const engine::Node& source, engine::Node& copy) {
    // The node's own position and rotation are left to the caller; for children they are passed to
    // `AddChild` below.
    copy.SetLayer(source.Layer());
    copy.SetLocalScale(source.LocalScale());
    for (const auto& component : source.Components()) {
        if (const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(component.get())) {
            copy.Add<engine::MeshRenderer>(renderer->SharedMesh(), renderer->Materials());
        } else if (const auto* box = dynamic_cast<const engine::BoxCollider*>(component.get())) {
            copy.Add<engine::BoxCollider>(box->Size(), box->Center());
        }
    }
    for (const engine::Node* child : source.Children()) {
        CopyShape(*child, copy.AddChild(child->Name(), child->LocalPosition(), child->LocalEulerAngles()));
    }
}

/// A renderer without that slot takes the material in its first.
void Paint(const Supermarket::Renderers& renderers, std::size_t slot, const engine::MaterialPtr& material) {
    for (const auto& renderer : renderers) {
        // An empty reference counts as having no slots and is skipped. With one slot, a request
        // for slot 1 paints slot 0.
        const std::size_t slots = renderer ? renderer->Materials().size() : 0;
        if (slots > 0) renderer->SetMaterial(slot < slots ? slot : 0, material);
    }
}

}  // namespace

void Supermarket::UpdateSize(bool immediate, bool updateNavMesh) {
    // An edited save may hold more sections than there are to build.
    const auto sections = static_cast<float>(
        std::min<std::size_t>(DataSaver::Instance()->GetStoreEnlargements(), AllSections.size()));
    // The wall moves one step per section: with the base at 0 and the next place at 4, three
    // sections put it at 12.
    const engine::Vec3 step = NextMovePos->Position() - BaseWallPos->Position();
    // Must be read before the wall moves, since the copy is to stand where the wall was.
    const engine::Pose oldPose = MovableWall->WorldPose();
    MovableWall->SetPosition(BaseWallPos->Position() + step * sections);
    if (immediate) {
        if (updateNavMesh) UpdateNavmesh();
        return;
    }
    // The real wall is already in its new place, so a copy of its shape does the sinking.
    const engine::Template copy{"Old wall", [this](engine::Node& node) { CopyShape(*MovableWall, node); }};
    StartRoutine(LowerOldWall(engine::Instantiate(copy, oldPose)));
    OnNewSectionBought.Raise();
}

engine::Routine Supermarket::LowerOldWall(engine::Ref<engine::Node> oldWall) {
    // The tween's delay and the wait below both count from here.
    engine::tween::Move(*oldWall, oldWall->Position() - engine::axis::Up * OldWallSinkDepth,
                        OldWallSinkSeconds)
        .SetDelay(OldWallWait);
    co_await engine::Seconds(OldWallLifetime);
    // The copy may have gone during the wait. It is destroyed before the rebuild so that its
    // colliders are not there to be counted.
    if (oldWall) oldWall->DestroyNow();
    UpdateNavmesh();
}

void Supermarket::UpdateNavmesh() {
    NavMesh->Rebuild();
}

void Supermarket::ChangeWall(const engine::MaterialPtr& material, bool areInteriorWalls) {
    // Wall renderers hold the exterior in slot 0 and the interior in slot 1; ceilings are the
    // other way round.
    Paint(_buildingWalls, areInteriorWalls ? 1 : 0, material);
}

void Supermarket::ChangeFloor(const engine::MaterialPtr& material) {
    Paint(_buildingFloors, 0, material);
}

void Supermarket::ChangeCellings(const engine::MaterialPtr& material, bool areInteriorCeilings) {
    Paint(_buildingCellings, areInteriorCeilings ? 0 : 1, material);
}

void Supermarket::ChangeExterior(const engine::MaterialPtr& material) {
    // The outer side of the building walls changes along with the billboard and the exterior wall.
    ChangeWall(material, false);
    Paint({_buildingBillboard, _buildingExteriorWall}, 0, material);
}

}  // namespace game
