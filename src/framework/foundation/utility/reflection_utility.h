#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/type_name.h"
#include "base/type_registry.h"

// Finds and creates classes by name, over the runtime's type registry. Every question names the base type, so
// a name from outside can only ever choose among the classes registered for that purpose.
namespace Quorvel::Utility::ReflectionUtility {

/// Registers `T` under `Base` by its own full name, as in "Quorvel.Engine.EngineHostService".
template <class Base, class T>
void Register(base::TypeRegistry& registry, std::vector<std::string> formerly = {}, std::any meta = {}) {
    registry.Add<Base, T>(base::TypeName(typeid(T)), std::move(formerly), std::move(meta));
}

/// Removes the ", Version=…", ", Culture=…" and ", PublicKeyToken=…" parts of a qualified name.
std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);

/// The name without its version parts and its module: "A.B, Module, Version=1.0.0.0" gives "A.B".
std::string BareTypeName(std::string_view name);

/// Lets `previousName` find the class now called `currentName`. Throws when that old name is taken.
void AddFormerTypeName(std::string_view currentName, std::string_view previousName);
/// The bare name, or the one that `AddFormerTypeName` gave in its place.
std::string CurrentTypeName(std::string_view name);

/// Every registered class, once for each base that it is registered under.
inline std::span<const base::TypeInfo> GetAllTypes() {
    return base::Types().All();
}

/// Whether the class is registered under `Base`.
template <class Base>
bool InheritsOrImplements(std::type_index type) {
    return base::Types().Find<Base>(type) != nullptr;
}

/// By current or former name, with or without a module; null when there is none.
template <class Base>
const base::TypeEntry<Base>* GetType(std::string_view name) {
    const auto* entry = base::Types().Find<Base>(StripAssemblyFullyQualifiedTypeName(name));
    return entry ? entry : base::Types().Find<Base>(CurrentTypeName(name));
}

/// In the order they were registered.
template <class Base>
std::span<const base::TypeEntry<Base>> GetInheritingTypes() {
    return base::Types().Of<Base>();
}

/// Null when no such class is registered. An error from the constructor reaches the caller.
template <class Base, class... Args>
std::shared_ptr<Base> CreateInstance(std::string_view name, Args&&... args) {
    const auto* entry = GetType<Base>(name);
    return entry ? entry->create(std::forward<Args>(args)...) : nullptr;
}

/// One new object of each class registered under `Base`.
template <class Base, class... Args>
std::vector<std::shared_ptr<Base>> CreateAll(const Args&... args) {
    std::vector<std::shared_ptr<Base>> objects;
    for (const auto& entry : GetInheritingTypes<Base>()) objects.push_back(entry.create(args...));
    return objects;
}

}  // namespace Quorvel::Utility::ReflectionUtility
