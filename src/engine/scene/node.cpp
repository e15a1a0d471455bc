/*
 * Keeps the scene's tree and what flows down it: world matrices, activity and destruction. A
 * change of local pose marks the subtree stale and tells its components; the next read recomputes
 * the matrix, going up as far as nodes are stale. Activity and destruction change the flags of the
 * whole subtree first, gathering the components, and run the hooks afterwards. Roots have no
 * parent and stand in the current scene's list, which `Siblings` hides from the other methods.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 whereZero) {
    for (int i = 0; i < 3; ++i) value[i] = divisor[i] != 0 ? value[i] / divisor[i] : whereZero[i];
    return value;
}

}  // namespace

// Deletes the subtree by recursion. A node deleted on its own must have left its parent's list
// first, or the parent would delete it again.
Node::~Node() {
    for (const Node* child : children) delete child;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (destroyed) return;
    // `IsUnder` also holds for the node itself, so that is refused too. A cycle would make the
    // walks up and down the tree endless. The check comes before any change, so a throw leaves the
    // tree as it was.
    if (newParent && newParent->IsUnder(*this))
        throw base::ArgumentException(name + " cannot be its own descendant.");
    // Read before the move, because afterwards the same calls would measure from the new parent.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();

    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    // Needed even when the world pose is kept, as the setters below mark nothing if the local
    // values happen to stay equal.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetWorldPose(pose);
        // A world scale of 6 under a parent scale of 2 becomes 3; where the parent's scale is 0,
        // the old local scale stays.
        SetLocalScale(parent ? DivideOr(scale, parent->WorldScale(), localScale) : scale);
    }
    RefreshActivity();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (destroyed) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The node is already out of the list, so `index` is its final place: among four siblings, 99
    // becomes 3, the last, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Node& Node::AddChild(std::string childName, Vec3 position, Vec3 eulerAngles) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // Copied without `RefreshActivity`, since a new node has no components with hooks to run.
    child.activeInHierarchy = activeInHierarchy;
    child.localPosition = position;
    if (eulerAngles != Vec3(0)) child.localRotation = FromEuler(eulerAngles);
    return child;
}

Ref<Node> Node::Find(std::string_view descendantName) {
    for (Node* child : children) {
        if (child->name == descendantName) return child;
        // A child's whole subtree is searched before its next sibling.
        if (Ref<Node> match = child->Find(descendantName)) return match;
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 value) {
    // The exchange yields the old value, so setting an equal one marks nothing and runs no
    // `OnMoved`.
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

Quat Node::Rotation() const {
    // Called for its side effect of bringing `worldRotation` up to date.
    WorldMatrix();
    return worldRotation;
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Node::SetRotation(Quat value) {
    // The conjugate is the inverse only of a unit quaternion, so normalizing keeps rounding errors
    // from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

void Node::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

const Mat4& Node::WorldMatrix() const {
    if (worldIsStale) {
        worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parent) {
            // This call must come before the next line, which reads the parent's `worldRotation`
            // directly and relies on it being fresh.
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            worldRotation = parent->worldRotation * localRotation;
        }
        worldIsStale = false;
    }
    return worldMatrix;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in turn, with no matrix inverse, which a zero scale
    // would not have. With a position of 10 and a scale of 2 along an unrotated axis, 16 becomes
    // 3.
    return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

void Node::DestroyNow() {
    if (destroyed) return;
    std::vector<Component*> affected;
    // The whole subtree is marked before any hook runs, so a hook that destroys a node in it again
    // returns at once.
    MarkDestroyed(affected);
    for (Component* component : affected) component->RunDestroyHooks();
    EndLifetimes();
    // `Siblings` depends on `parent`, so the node must leave the list before the pointer is
    // cleared.
    std::erase(Siblings(), this);
    parent = nullptr;
    Scene::Current().dead.emplace_back(this);
}

bool Node::IsPendingDestroy() const {
    return destroyRequested || destroyed || (parent && parent->IsPendingDestroy());
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    // The component is in the list before its hooks run, so `OnCreate` can already find it through
    // `Get`.
    components.emplace_back(std::move(component))->Refresh();
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : Scene::Current().roots;
}

// The flags of the whole subtree change first, so that every hook sees the new state.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // `Refresh` looks at the state of that moment, so if an earlier hook switched the node back,
    // the later components get no needless hooks.
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active =
        activeSelf && !underConstruction && !destroyed && (!parent || parent->activeInHierarchy);
    // Where the flag does not change, nothing below can change either, so the descent ends: a
    // child switched off by itself stays as it is when its parent wakes.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) {
        // Done here because a disabled component may still have routines, and `Refresh` would see
        // no change in it.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Node* child : children) child->SpreadActivity(affected);
}

// Everything under a stale node is stale too, and has been told.
void Node::MarkMoved() {
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& component : components) component->OnMoved();
    for (Node* child : children) child->MarkMoved();
}

void Node::MarkDestroyed(std::vector<Component*>& affected) {
    destroyed = true;
    activeInHierarchy = false;
    for (const auto& component : components) affected.push_back(component.get());
    for (Node* child : children) child->MarkDestroyed(affected);
}

// Walks the tree anew instead of using the gathered list, so it follows the tree as the destroy
// hooks left it.
void Node::EndLifetimes() {
    EndLifetime();
    for (const auto& component : components) component->EndLifetime();
    for (Node* child : children) child->EndLifetimes();
}

}  // namespace engine
