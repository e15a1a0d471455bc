#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace engine {

/// Owns every node and runs the components' hooks and routines. The game has one scene and never loads
/// another, so a node lasts until it is destroyed or the runtime stops.
class Scene : public base::Lifetime {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    std::span<Node* const> Roots() const { return roots; }
    /// The first active node of that name in hierarchy order.
    Ref<Node> Find(std::string_view name) const;

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        for (const Node* root : roots) {
            if (root->IsSearched(inactive)) root->Collect(matches, inactive);
        }
        return matches;
    }

    template <class T>
    Ref<T> FindFirst(Inactive inactive = Inactive::Skip) const {
        for (const Node* root : roots) {
            if (Ref<T> match = root->IsSearched(inactive) ? root->GetInChildren<T>(inactive) : nullptr)
                return match;
        }
        return nullptr;
    }

    /// The phases of a frame, called by the frame loop. Hooks run in the order the components started.
    void RunStartHooks();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunRoutines();
    void RunLateFrameHooks();
    void DestroyPending();
    /// While every node goes at once, as when the runtime stops.
    bool IsEnding() const { return ending; }

    /// What the coming frame walks at the least: the physics-step, frame and late-frame hooks of the
    /// components (a component turned off before its first frame stays among them), and the sleeping
    /// late-frame hooks that have been woken. With a node, only those of the components on it and under it.
    std::size_t CountFrameHooks(const Node* under = nullptr) const;

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Node;
    friend class Object;
    friend Node& Instantiate(const Template&, Node*);
    friend Node& Instantiate(const Template&, const Pose&, Node*);

    struct Doomed {
        Ref<Object> object;
        double time;
    };
    using Components = std::vector<Ref<Component>>;

    Node& Build(const Template& recipe, Node* parent, const std::optional<Pose>& pose);
    RoutineHandle Start(Component& owner, Routine routine);
    void Tick(Components& list, bool Component::* wanted, void (Component::*hook)());
    template <class Call>
    void NotifyCreated(Call call);
    void DestroyAll();

    std::vector<Node*> roots;  ///< Owned.
    bool ending = false;
    Components starting, physicsStepping, ticking, lateTicking;
    /// Sleeping late-frame hooks to run once, and those running now.
    Components lateWoken, lateWaking;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> dead;
};

}  // namespace engine
