/*
 * Holds the objectives that depend on objects in the scene. One polls until a component of a given
 * class turns up under a node; the others subscribe to interactable objects and can hang the
 * tutorial arrow over the first. The variant that searches by class fills the object list and then
 * leaves the rest to the base objective.
 */
#include "game/tutorial/world_objectives.h"

#include <optional>

#include "base/log.h"
#include "base/type_name.h"
#include "engine/render/mesh_renderer.h"
#include "game/interaction/interactable.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {

/// The active components under `parent` whose own class has that name.
template <class T>
std::vector<engine::Ref<T>> FindByClassName(const engine::Node& parent, const std::string& name) {
    auto found = parent.GetAllInChildren<T>();
    std::erase_if(found, [&](const engine::Ref<T>& match) {
        // Through a reference, typeid gives the object's actual class, so a subclass with another
        // name does not match.
        const T& component = *match;
        return base::ShortTypeName(typeid(component)) != name;
    });
    return found;
}

/// Those of the node's own model, or else the box round the node and its children's models.
engine::Bounds ModelBounds(const engine::Node& node) {
    const auto renderer = node.Get<engine::MeshRenderer>();
    if (renderer && renderer->WorldBounds().Size().x > 0) return renderer->WorldBounds();
    // Starts as a point at the node, so a node without models or children gives a box of zero
    // size.
    engine::Bounds bounds{node.Position(), node.Position()};
    for (const engine::Node* child : node.Children()) bounds = bounds.United(ModelBounds(*child));
    return bounds;
}

}  // namespace

void HasObjectsOfType::Watch() {
    checking.Stop();
    checking = StartRoutine(KeepLooking());
}

engine::Routine HasObjectsOfType::KeepLooking() {
    do {
        // The wait comes first, so even an object that is already there is noticed only after one
        // interval.
        co_await engine::Seconds(timeoutCheck);
    } while (FindByClassName<engine::Component>(*Parent, TypeName).empty());
    Finish();
}

void HasObjectsOfType::HandleDone() {
    checking.Stop();
}

void InteractObjective::Watch() {
    // Empty references go first, because the loop and front() below use the entries without a
    // test.
    std::erase(InteractObjects, nullptr);
    for (const auto& object : InteractObjects) {
        object->OnInteractionDone.Subscribe(&watching, [this] {
            base::LogInfo("Current tutorial step interaction!");
            Finish();
        });
    }
    if (!ShowArrow || InteractObjects.empty()) return;
    engine::Node& target = InteractObjects.front()->GetNode();
    TutorialManager::Instance()->ShowTutorialArrow(GetArrowPos(target), target);
}

void InteractObjective::HandleDone() {
    PlayerObjective::HandleDone();
    TutorialManager::Instance()->HideArrow();
}

engine::Vec3 InteractObjective::GetArrowPos(const engine::Node& target) const {
    const engine::Bounds bounds = ModelBounds(target);
    if (ForceUseTargetTransformPosition || bounds.Size().x == 0) return target.Position() + ArrowPosDiff;
    // A model from (1, 0, 2) to (3, 1.5, 4) puts the arrow at (2, 1.7, 3) with the default shift.
    return engine::Vec3(bounds.Center().x, bounds.max.y, bounds.Center().z) + ArrowPosDiff;
}

void InteractableOfType::Watch() {
    base::LogInfo("TypeName: {0}", TypeName);
    base::LogInfo("objectType: {0}", TypeName);
    // The list has to be filled before the base method runs, since that subscribes to its entries.
    InteractObjects = FindByClassName<Interactable>(*Parent, TypeName);
    InteractObjective::Watch();
}

}  // namespace game
