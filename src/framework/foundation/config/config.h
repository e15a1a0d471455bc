#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/foundation/config/config_node.h"
#include "framework/foundation/json/mapping.h"
#include "framework/foundation/json/property_tree.h"

namespace Quorvel::Config {

/// The loaded configuration. It turns each section into a typed object once, hands that object to everyone,
/// and writes later patches into it. Main thread only.
class Config final : public PropertyTree {
public:
    Config() = default;
    explicit Config(const PropertyTree& tree) : PropertyTree(tree) {}

    /// `T::Key`, or for a class without one its full name.
    template <class T>
    static std::string GetConfigNodeKey() {
        if constexpr (requires { T::Key; }) return std::string(T::Key);
        return base::TypeName(typeid(T));
    }

    /// Never null: a section that is missing or cannot be read gives the code defaults, which no patch
    /// reaches.
    template <class T>
    std::shared_ptr<T> GetConfigNode(const std::string& key = GetConfigNodeKey<T>()) {
        return std::static_pointer_cast<T>(GetSection(key, Serialization::Json::ShapeOf<T>()));
    }

    /// The object for one subtree, which may be the configuration itself.
    template <class T>
    std::shared_ptr<T> DeserializePropertyTree(const Ptr& subtree) {
        auto object = std::static_pointer_cast<T>(GetObjectFor(subtree, Serialization::Json::ShapeOf<T>()));
        if constexpr (std::derived_from<T, IPropertyTreeUpdateWatcher>) {
            if (subtree.get() == this) watcher = object;
        }
        return object;
    }

    void Update(const PropertyTree& patch) override;

    /// Forgets the objects made so far. Their holders keep them, but patches no longer reach them.
    void ClearWeakReferences();

private:
    using Shape = Serialization::Json::Shape;

    struct Section {
        const Shape* shape = nullptr;
        std::shared_ptr<void> object;
    };

    void OnObjectChanged() override;
    std::shared_ptr<void> GetSection(const std::string& key, const Shape& shape);
    std::shared_ptr<void> GetObjectFor(const Ptr& subtree, const Shape& shape);
    std::shared_ptr<void> CreateDefaultConfigInstance(const std::string& key, const Shape& shape);

    std::map<std::weak_ptr<PropertyTree>, Section, std::owner_less<>> deserializedObjects;
    base::OrderedMap<std::string, Section> defaultObjects;
    std::weak_ptr<IPropertyTreeUpdateWatcher> watcher;
};

}  // namespace Quorvel::Config
