#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's tree that holds components and children.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the creation, enable and disable hooks inside the call.
    void SetActive(bool active);

    /// Null for a root.
    Node* Parent() const { return parent; }
    /// Makes the node the last child of `newParent`, or a root when that is null.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
    /// Invalid after a change of the children: copy it before a loop that adds, moves or destroys at once.
    std::span<Node* const> Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsUnder(const Node& ancestor) const;
    /// A new child on this node's layer.
    Node& AddChild(std::string childName, Vec3 position = {}, Vec3 eulerAngles = {});
    /// The first descendant of that name in hierarchy order, active or not.
    Ref<Node> Find(std::string_view descendantName);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 value) { SetLocalRotation(FromEuler(value)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales up the tree.
    Vec3 WorldScale() const;
    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 value) { SetRotation(FromEuler(value)); }
    void SetWorldPose(const Pose& pose);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis of zero scale gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// On an active node the creation and enable hooks run inside the call; in a builder they wait for its
    /// end.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The lookups take a class or an interface, and include this node.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// This node is searched even when inactive; `inactive` is about the descendants' own flags.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) match = (*child)->template GetInChildren<T>(inactive);
        }
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        Collect(matches, inactive);
        return matches;
    }

    void DestroyNow() override;
    bool IsPendingDestroy() const override;

private:
    friend class Component;
    friend class Scene;

    explicit Node(std::string name) : name(std::move(name)) {}

    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<Ref<T>>& matches, Inactive inactive) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
        for (const Node* child : children) {
            if (child->IsSearched(inactive)) child->Collect(matches, inactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    std::vector<Node*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();
    void MarkDestroyed(std::vector<Component*>& affected);
    void EndLifetimes();

    std::string name;
    Node* parent = nullptr;
    std::vector<Node*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool worldIsStale = true;

    int layer = DefaultLayer;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool destroyed = false;
};

}  // namespace engine
