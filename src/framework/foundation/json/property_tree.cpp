#include "framework/foundation/json/property_tree.h"

#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel {

/// What a merge has to announce, in the order it happened.
struct PropertyTree::Changes {
    std::vector<std::function<void()>> announcements;
};

PropertyTree::PropertyTree(const PropertyTree& other) {
    *this = other;
}

PropertyTree& PropertyTree::operator=(const PropertyTree& other) {
    HasSequentialLayout = other.HasSequentialLayout;
    properties = other.properties;
    propertyTrees = other.propertyTrees;
    return *this;
}

template <class Node>
Node PropertyTree::Resolve(base::OrderedMap<std::string, Node> PropertyTree::* nodes, std::string_view path,
                           OnMissingTree onMissing) const {
    if (const Node* node = (this->*nodes).Find(path)) return *node;
    const std::size_t separator = path.find(ConfigTreeSeparatorChar);
    if (separator == std::string_view::npos) return nullptr;

    if (const Ptr* head = propertyTrees.Find(path.substr(0, separator))) {
        return (*head)->Resolve(nodes, path.substr(separator + 1), onMissing);
    }
    if (onMissing == OnMissingTree::Warn) {
        Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", path);
    }
    return nullptr;
}

bool PropertyTree::ContainsPropertyKey(std::string_view path) const {
    return Resolve(&PropertyTree::properties, path, OnMissingTree::StaySilent) != nullptr;
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view path) const {
    return Resolve(&PropertyTree::propertyTrees, path, OnMissingTree::StaySilent) != nullptr;
}

bool PropertyTree::ContainsKey(std::string_view path) const {
    return ContainsPropertyKey(path) || ContainsPropertyTreeKey(path);
}

PropertyTree::Ptr PropertyTree::GetPropertyTree(std::string_view path) const {
    return Resolve(&PropertyTree::propertyTrees, path, OnMissingTree::Warn);
}

PropertyTree::PropertyPtr PropertyTree::GetProperty(std::string_view path) const {
    return Resolve(&PropertyTree::properties, path, OnMissingTree::Warn);
}

PropertyTree::PropertyPtr PropertyTree::GetProperty(std::string_view path, std::string defaultValue) {
    if (const PropertyPtr* property = properties.Find(path)) return *property;
    const std::size_t separator = path.find(ConfigTreeSeparatorChar);
    if (separator == std::string_view::npos) return AddProperty(std::string(path), std::move(defaultValue));

    const std::string head(path.substr(0, separator));
    if (!propertyTrees.Contains(head) && !AddPropertyTree(head, std::make_shared<PropertyTree>()))
        return nullptr;
    return propertyTrees.At(head)->GetProperty(path.substr(separator + 1), std::move(defaultValue));
}

PropertyTree::PropertyPtr PropertyTree::AddProperty(const std::string& key, std::string value) {
    auto property = std::make_shared<Property>(std::move(value));
    return AddProperty(key, property) ? property : nullptr;
}

bool PropertyTree::AddProperty(const std::string& key, PropertyPtr property) {
    if (ContainsPropertyTreeKey(key) || !properties.TryAdd(key, std::move(property))) {
        Exceptions::Throw(base::ArgumentException(base::Format(
            "A property with the same key '{0}' already exists in the property tree. Consider using "
            "AddOrUpdateProperty method if you want different behaviour.",
            key)));
        return false;
    }
    OnObjectChanged();
    return true;
}

bool PropertyTree::AddPropertyTree(const std::string& key, Ptr tree) {
    if (ContainsPropertyKey(key) || !propertyTrees.TryAdd(key, std::move(tree))) {
        Exceptions::Throw(base::ArgumentException(base::Format(
            "A property tree with the same key '{0}' already exists in the property tree.", key)));
        return false;
    }
    OnObjectChanged();
    return true;
}

PropertyTree::PropertyPtr PropertyTree::AddOrUpdateProperty(const std::string& path, std::string value) {
    const PropertyPtr property = GetProperty(path);
    if (!property) return AddProperty(path, std::move(value));
    property->SetValue(std::move(value));
    OnObjectChanged();
    return property;
}

bool PropertyTree::RemoveProperty(std::string_view key) {
    const bool removed = properties.Remove(key);
    if (removed) OnObjectChanged();
    return removed;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
    const bool removed = propertyTrees.Remove(key);
    if (removed) OnObjectChanged();
    return removed;
}

void PropertyTree::Update(const PropertyTree& patch) {
    Changes changes;
    Merge(patch, changes);
    for (const auto& announce : changes.announcements) announce();
    OnObjectChanged();
}

void PropertyTree::Merge(const PropertyTree& patch, Changes& changes) {
    for (const auto& [key, patched] : patch.propertyTrees) {
        if (const Ptr child = GetPropertyTree(key)) {
            // A child taken over from this very patch has nothing to learn from it.
            if (child != patched) child->Merge(*patched, changes);
            changes.announcements.push_back([child] { child->OnObjectChanged(); });
        } else {
            properties.Remove(key);
            propertyTrees.Set(key, patched);
        }
    }
    for (const auto& [key, patched] : patch.properties) MergeProperty(key, patched, changes);
}

void PropertyTree::MergeProperty(const std::string& key, const PropertyPtr& patched, Changes& changes) {
    if (ContainsPropertyTreeKey(key)) {
        if (!patched->IsNull()) {
            return Log::Warning(
                "The change from PropertyTree to Property is not supported for values other than 'null'!");
        }
        propertyTrees.Remove(key);
        properties.Set(key, patched);
    } else if (const PropertyPtr property = GetProperty(key)) {
        std::string previous = property->Value();
        property->ObjectType = patched->ObjectType;
        if (property->Update(patched->Value())) {
            changes.announcements.push_back(
                [property, previous = std::move(previous)] { property->SendUpdateEvent(previous); });
        }
    } else {
        properties.Set(key, patched);
    }
}

void PropertyTree::OnObjectChanged() {
    ObjectChanged.Raise();
}

}  // namespace Quorvel
