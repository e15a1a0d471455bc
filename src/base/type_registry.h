#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/runtime.h"

namespace base {

/// How classes registered under `Base` are made: without arguments, unless `Base` declares a function type
/// `FactorySignature`, such as `std::shared_ptr<Base>(int)`.
template <class Base>
struct FactoryOf {
    using Type = std::function<std::shared_ptr<Base>()>;
};

template <class Base>
    requires requires { typename Base::FactorySignature; }
struct FactoryOf<Base> {
    using Type = std::function<typename Base::FactorySignature>;
};

/// What is known of a registered class apart from how to make it.
struct TypeInfo {
    std::string name;                   ///< The full name that configuration files and logs spell.
    std::vector<std::string> formerly;  ///< Earlier names that stored files may still hold.
    std::type_index type;
    std::any meta;  ///< Whatever the base type wants to know of its classes.

    /// The name after its last dot.
    std::string_view ShortName() const;
    bool WasCalled(std::string_view former) const;
    /// Throws `ArgumentException` when the two share a name or a former name.
    void RequireDistinctFrom(const TypeInfo& other) const;
};

template <class Base>
struct TypeEntry : TypeInfo {
    typename FactoryOf<Base>::Type create;
};

/// Maps a base type and a name to a factory. `Register...` functions fill it before anything starts.
class TypeRegistry {
public:
    template <class Base, class T>
    void Add(std::string name, std::vector<std::string> formerly = {}, std::any meta = {}) {
        Add<Base>({{std::move(name), std::move(formerly), typeid(T), std::move(meta)}, [](auto&&... args) {
                       return std::make_shared<T>(std::forward<decltype(args)>(args)...);
                   }});
    }

    /// For a class with a factory of its own.
    template <class Base>
    void Add(TypeEntry<Base> entry) {
        for (const TypeInfo& other : Of<Base>()) entry.RequireDistinctFrom(other);
        if (!ListOf(typeid(Base))) lists.push_back({typeid(Base), std::make_shared<Entries<Base>>()});
        all.push_back(entry);
        static_cast<Entries<Base>*>(ListOf(typeid(Base)))->push_back(std::move(entry));
    }

    /// In the order they were added. Valid until the next `Add`.
    template <class Base>
    std::span<const TypeEntry<Base>> Of() const {
        const auto* entries = static_cast<const Entries<Base>*>(ListOf(typeid(Base)));
        return entries ? std::span(*entries) : std::span<const TypeEntry<Base>>();
    }

    /// The entries of every base, in the order they were added.
    std::span<const TypeInfo> All() const { return all; }

    /// By name, then by former name; null when there is none.
    template <class Base>
    const TypeEntry<Base>* Find(std::string_view name) const {
        const TypeEntry<Base>* renamed = nullptr;
        for (const auto& entry : Of<Base>()) {
            if (entry.name == name) return &entry;
            if (entry.WasCalled(name)) renamed = &entry;
        }
        return renamed;
    }

    template <class Base>
    const TypeEntry<Base>* Find(std::type_index type) const {
        for (const auto& entry : Of<Base>()) {
            if (entry.type == type) return &entry;
        }
        return nullptr;
    }

private:
    template <class Base>
    using Entries = std::vector<TypeEntry<Base>>;

    struct List {
        std::type_index base;
        std::shared_ptr<void> entries;
    };

    void* ListOf(std::type_index base) const;

    std::vector<List> lists;
    std::vector<TypeInfo> all;
};

/// The runtime's registry.
inline TypeRegistry& Types() {
    return Static<TypeRegistry>();
}

}  // namespace base
