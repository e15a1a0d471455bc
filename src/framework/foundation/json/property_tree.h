#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "framework/foundation/json/json_property.h"

namespace Quorvel {

/// The framework's document: named text values and named child trees, each in insertion order. Where a key
/// may be a path ("a/b"), the exact key is tried first. Trees may share nodes. Not thread-safe.
class PropertyTree {
public:
    using Property = Serialization::Json::JsonProperty;
    using PropertyPtr = std::shared_ptr<Property>;
    using Ptr = std::shared_ptr<PropertyTree>;

    static constexpr char ConfigTreeSeparatorChar = '/';

    PropertyTree() = default;
    /// The copy shares the other's values and children, but not its listeners.
    PropertyTree(const PropertyTree& other);
    PropertyTree& operator=(const PropertyTree& other);
    virtual ~PropertyTree() = default;

    bool HasSequentialLayout = false;  ///< Stands for an array, whose keys are "0", "1", ...
    base::Event<> ObjectChanged;       ///< After each change made through this tree's own operations.

    const base::OrderedMap<std::string, PropertyPtr>& Properties() const { return properties; }
    const base::OrderedMap<std::string, Ptr>& PropertyTrees() const { return propertyTrees; }

    bool ContainsPropertyKey(std::string_view path) const;
    bool ContainsPropertyTreeKey(std::string_view path) const;
    bool ContainsKey(std::string_view path) const;

    /// Null when absent, with a warning when a tree on the way is missing.
    Ptr GetPropertyTree(std::string_view path) const;
    PropertyPtr GetProperty(std::string_view path) const;
    /// Adds the value, and the trees on the way, when absent.
    PropertyPtr GetProperty(std::string_view path, std::string defaultValue);

    /// These take the key literally. A key in use goes to the exceptions policy and changes nothing.
    PropertyPtr AddProperty(const std::string& key, std::string value);
    bool AddProperty(const std::string& key, PropertyPtr property);
    bool AddPropertyTree(const std::string& key, Ptr tree);

    /// Sets the value at the path, or adds it under the whole path as one key.
    PropertyPtr AddOrUpdateProperty(const std::string& path, std::string value);

    bool RemoveProperty(std::string_view key);
    bool RemovePropertyTree(std::string_view key);

    /// Merges `patch` in, taking over its new nodes. Nothing is deleted, but "null" replaces a child tree.
    /// Changed values are announced once the whole patch is in.
    virtual void Update(const PropertyTree& patch);

protected:
    virtual void OnObjectChanged();

private:
    enum class OnMissingTree { Warn, StaySilent };
    struct Changes;

    template <class Node>
    Node Resolve(base::OrderedMap<std::string, Node> PropertyTree::* nodes, std::string_view path,
                 OnMissingTree onMissing) const;
    void Merge(const PropertyTree& patch, Changes& changes);
    void MergeProperty(const std::string& key, const PropertyPtr& patched, Changes& changes);

    base::OrderedMap<std::string, PropertyPtr> properties;
    base::OrderedMap<std::string, Ptr> propertyTrees;
};

}  // namespace Quorvel
