/*
 * Builds node trees from templates, calls component hooks phase by phase, advances routines and
 * frees what was destroyed. A component goes from `starting` into the three tick lists, and `Tick`
 * later drops it from those whose hook it does not want. Destruction has two steps: handles empty
 * first, while the memory waits in `dead` until the end of `DestroyPending` or `DestroyAll`. The
 * lists hold weak handles, so an entry is tested before use.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/log.h"
#include "base/runtime.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

Ref<Node> FindActive(std::span<Node* const> nodes, std::string_view name) {
    for (Node* node : nodes) {
        // An inactive node is skipped with its whole subtree. The search is depth first, so a
        // match deep under the first root wins over the second root itself.
        if (!node->IsActiveInHierarchy()) continue;
        if (node->Name() == name) return node;
        if (Ref<Node> match = FindActive(node->Children(), name)) return match;
    }
    return nullptr;
}

}  // namespace

FrameTime& Time() {
    return base::Static<FrameTime>();
}

Node& Instantiate(const Template& recipe, Node* parent) {
    return Scene::Current().Build(recipe, parent, std::nullopt);
}

Node& Instantiate(const Template& recipe, const Pose& pose, Node* parent) {
    return Scene::Current().Build(recipe, parent, pose);
}

Node& CreateNode(std::string name) {
    // The builder does nothing but must be there, because `Build` throws for a template without
    // one.
    return Instantiate({std::move(name), [](Node&) {}});
}

Scene::Scene() {
    base::Runtime::Current().Stopping.Subscribe(this, &Scene::DestroyAll);
}

Scene::~Scene() {
    DestroyAll();
}

Scene& Scene::Current() {
    return base::Static<Scene>();
}

Ref<Node> Scene::Find(std::string_view name) const {
    return FindActive(roots, name);
}

// The lists of these phases are walked by index, because hooks add to them.
void Scene::RunStartHooks() {
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // The exchange comes last, so a component skipped for not running keeps `started` false,
        // and one listed twice starts once.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        // It joins all three lists whatever its flags say; the first `Tick` of each list sorts out
        // the unwanted ones.
        for (Components* list : {&physicsStepping, &ticking, &lateTicking}) list->emplace_back(component);
        base::Guarded([&] { component->OnStart(); });
    }
    starting.clear();
}

void Scene::RunPhysicsStepHooks() {
    Tick(physicsStepping, &Component::wantsPhysicsStep, &Component::OnPhysicsStep);
}

void Scene::RunFrameHooks() {
    Tick(ticking, &Component::wantsFrame, &Component::OnFrame);
}

void Scene::RunLateFrameHooks() {
    Tick(lateTicking, &Component::wantsLateFrame, &Component::OnLateFrame);
    // What these hooks wake runs now; what the woken hooks wake in turn waits for the next frame.
    std::swap(lateWoken, lateWaking);
    for (const Ref<Component>& entry : lateWaking) {
        Component* component = entry.Get();
        if (!component) continue;
        component->wokenForLateFrame = false;
        // With `wantsLateFrame` set the hook belongs to `Tick`, and calling it here could run it
        // twice in a frame.
        if (component->running && !component->wantsLateFrame)
            base::Guarded([&] { component->OnLateFrame(); });
    }
    lateWaking.clear();
}

std::size_t Scene::CountFrameHooks(const Node* under) const {
    const auto live = [&](const Components& list) {
        return std::ranges::count_if(list, [&](const Ref<Component>& entry) {
            // A component counts once for each list that holds it, so one that has just started
            // adds three.
            return entry && (!under || entry->GetNode().IsUnder(*under));
        });
    };
    return static_cast<std::size_t>(live(physicsStepping) + live(ticking) + live(lateTicking) +
                                    live(lateWoken));
}

void Scene::RunRoutines() {
    // A routine started during this walk has already run to its first wait inside `Start`, and
    // with the usual wait of one frame it is not due yet.
    for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->ResumeIfDue();
    std::erase_if(routines, [](const auto& run) { return run->IsOver(); });
}

void Scene::DestroyPending() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Entries whose delay has not passed stay for a later frame; those destroyed here have
        // empty handles and are erased below.
        if (doomed[i].object && HasReached(Time().now, doomed[i].time)) doomed[i].object->DestroyNow();
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    // The old list is moved out before it is freed, so a destructor that reaches `dead` finds an
    // empty list and not one being torn down.
    std::exchange(dead, {});
}

template <class Call>
void Scene::NotifyCreated(Call call) {
    // The handles are collected before the first call, and each is tested again because an earlier
    // call may have destroyed its component.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->created) base::Guarded([&] { call(*component); });
    }
}

void Scene::NotifyFocus(bool focused) {
    NotifyCreated([&](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyPause(bool paused) {
    NotifyCreated([&](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit() {
    NotifyCreated([](Component& component) { component.OnQuit(); });
}

Node& Scene::Build(const Template& recipe, Node* parent, const std::optional<Pose>& pose) {
    if (!recipe) throw base::ArgumentException("The template '" + recipe.name + "' is empty.");
    Node& node = *new Node(recipe.name);
    node.parent = parent;
    node.underConstruction = true;
    node.Siblings().push_back(&node);
    try {
        recipe.build(node);
    } catch (...) {
        // A builder that throws leaves a half-built tree in the sibling list; it is destroyed
        // before the caller gets the error.
        node.DestroyNow();
        throw;
    }
    if (pose) node.SetWorldPose(*pose);
    node.underConstruction = false;
    // Comes after the pose and the cleared flag, since the creation and enable hooks must see the
    // finished node in its place.
    node.RefreshActivity();
    return node;
}

RoutineHandle Scene::Start(Component& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    routines.push_back(run);
    // Runs to the first wait within this call. The local `run` keeps it alive even if the routine
    // starts others and `routines` reallocates.
    run->Resume();
    return RoutineHandle(run);
}

void Scene::Tick(Components& list, bool Component::* wanted, void (Component::*hook)()) {
    bool anyLeft = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && component->running) base::Guarded([&] { (component->*hook)(); });
        // The flag is read after the hook, so a running component gets at least one call. The
        // pointer still works if the hook destroyed the component, as its memory lasts until the
        // end of the frame.
        anyLeft |= !component || !(component->*wanted);
    }
    if (anyLeft)
        std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(entry.Get()->*wanted); });
}

// All hooks run before the first handle empties, as they do within one destroyed tree.
void Scene::DestroyAll() {
    ending = true;
    // Destroy hooks may create new roots, so this repeats until none are left.
    while (!roots.empty()) {
        // A copy, because `roots` shrinks below and may grow in the hooks.
        const std::vector<Node*> leaving = roots;
        std::vector<Component*> affected;
        for (Node* root : leaving) root->MarkDestroyed(affected);
        for (Component* component : affected) component->RunDestroyHooks();
        for (Node* root : leaving) {
            root->EndLifetimes();
            std::erase(roots, root);
            dead.emplace_back(root);
        }
    }
    // Routine frames go before the nodes' memory, so destructors of their locals run while that
    // memory still exists.
    std::exchange(routines, {});
    std::exchange(dead, {});
    ending = false;
}

}  // namespace engine
