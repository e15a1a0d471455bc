/*
 * Builds one `Shape` for each C++ type that JSON reaches: a set of functions working on a `void*`,
 * so that the reading and writing code needs no templates. `Map` pairs a value's address with the
 * shape from `ShapeOf`, for which `KindOf` picks the kind at compile time. Fields, elements and
 * contents are mapped when these functions run, not while the shape is built. A `MappedValue` only
 * points at its value, which must outlive it and stay where it is.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "framework/foundation/json/property_tree.h"
#include "framework/foundation/json/scalars.h"
#include "framework/foundation/json/shape.h"
#include "framework/foundation/utility/reflection_utility.h"

// A mapped class lists the members that JSON may read, write and patch, its base class's last:
//
//     void Fields(auto& f) {
//         f("timeout", timeout);
//         f("promotedAppId", promotedAppId, {.alias = "promoted_app_id"});
//         Base::Fields(f);
//     }
//
// A member may be a scalar, a mapped class, a `PropertyTree`, or a vector, map, optional or shared pointer of
// these. Only an optional can be null. A class may also have `OnDeserialization()`, called after it was read,
// and `WantsExternalUpdates()` and `NotifyUpdatedExternally()`, called before and after it is patched.
namespace Quorvel::Serialization::Json {

/// Specialise, with a static `List(T&, auto& f)`, to map a class that cannot list its own fields.
template <class T>
struct FieldsOf {
    static void List(T& object, auto& f) { object.Fields(f); }
};

/// A class that maps itself.
class ICustomJsonSerialization {
public:
    virtual ~ICustomJsonSerialization() = default;
    virtual PropertyTree::Ptr Serialize() const = 0;
    virtual void Deserialize(const PropertyTree& tree) = 0;
};

template <class T>
const Shape& ShapeOf();

template <class T>
MappedValue Map(T& value) {
    return {&value, &ShapeOf<T>()};
}

/// Lets "core_InstanceType" choose `T` for a `std::shared_ptr<Base>`.
template <class Base, class T>
void RegisterMappedType(base::TypeRegistry& registry, std::vector<std::string> formerly = {}) {
    // The shape's address becomes the entry's metadata, which `MappedSubclass` and
    // `PointerContent` look for as exactly `const Shape*`.
    Utility::ReflectionUtility::Register<Base, T>(registry, std::move(formerly), &ShapeOf<T>());
}

namespace Shapes {

/// What a class's `Fields` is called with.
struct FieldList {
    std::vector<Field> fields;

    template <class T>
    void operator()(std::string_view name, T& member, FieldOptions options = {}) {
        fields.push_back({name, options, Map(member)});
    }
};

template <class T, template <class...> class Template>
inline constexpr bool IsInstance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstance<Template<Args...>, Template> = true;

template <class T>
T& As(const void* object) {
    // The pointer must be the address of a `T` itself: a cast from `void*` makes no adjustment
    // between base and derived class. Const is dropped because the shape functions take both kinds
    // of pointer.
    return *static_cast<T*>(const_cast<void*>(object));
}

template <class T>
ScalarShape OfScalar() {
    return {.isText = std::same_as<T, std::string>,
            .alwaysQuoted = std::same_as<T, std::string> || Moment<T> || SerializeToJsonAsString<T>,
            .toText = [](const void* value, bool asString) { return ScalarText(As<T>(value), asString); },
            .parse =
                [](void* value, const std::string& text) {
                    auto parsed = ParseScalar<T>(text);
                    // On failure the old value stays; it is `Place::TryParse` that then empties
                    // it.
                    if (parsed) As<T>(value) = std::move(*parsed);
                    return parsed.has_value();
                }};
}

template <class T>
ObjectShape OfObject() {
    // The list is made anew on each call, since its fields hold addresses inside the given object.
    ObjectShape shape{.fields =
                          [](void* object) {
                              FieldList list;
                              FieldsOf<T>::List(As<T>(object), list);
                              return std::move(list.fields);
                          },
                      .makeDefault = []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
    // A class without the method leaves the function empty, so it must be tested before it is
    // called.
    if constexpr (requires(T object) { object.OnDeserialization(); }) {
        shape.onDeserialization = [](void* object) { As<T>(object).OnDeserialization(); };
    }
    if constexpr (requires(T object) { object.WantsExternalUpdates(); }) {
        shape.wantsExternalUpdates = [](void* object) { return As<T>(object).WantsExternalUpdates(); };
    }
    if constexpr (requires(T object) { object.NotifyUpdatedExternally(); }) {
        shape.notifyUpdated = [](void* object) { As<T>(object).NotifyUpdatedExternally(); };
    }
    return shape;
}

template <class List>
ListShape OfList() {
    // `append` can move the elements a vector already holds, which invalidates values mapped
    // earlier; the deserializer therefore finishes each element before it adds the next.
    return {.size = [](const void* list) { return As<List>(list).size(); },
            .at = [](void* list, std::size_t index) { return Map(As<List>(list)[index]); },
            .append = [](void* list) { return Map(As<List>(list).emplace_back()); }};
}

template <class Dictionary>
MapShape OfMap() {
    return {.entries =
                [](void* map) {
                    std::vector<std::pair<std::string, MappedValue>> entries;
                    for (auto& [key, value] : As<Dictionary>(map))
                        entries.emplace_back(ScalarText(key, true), Map(value));
                    return entries;
                },
            .find = [](void* map, const std::string& text, bool add) -> std::optional<MappedValue> {
                Dictionary& entries = As<Dictionary>(map);
                const auto key = ParseScalar<typename Dictionary::key_type>(text);
                const auto isPresent = [&] {
                    return std::any_of(entries.begin(), entries.end(),
                                       [&](auto& entry) { return entry.first == *key; });
                };
                // The key is tested first because `isPresent` dereferences it. `entries[*key]`
                // inserts what is absent, so without `add` it may be reached only for a key that
                // is there.
                return key && (add || isPresent()) ? std::optional(Map(entries[*key])) : std::nullopt;
            }};
}

template <class Optional>
HolderShape OfOptional() {
    // `instanceType` stays unset, so no type name is written, and `create` ignores the one it is
    // given.
    return {.isNullable = true,
            .content =
                [](void* holder) {
                    Optional& optional = As<Optional>(holder);
                    return optional ? std::optional(Map(*optional)) : std::nullopt;
                },
            .create =
                [](void* holder, std::string_view) {
                    return std::optional(Map(*(As<Optional>(holder) = typename Optional::value_type())));
                }};
}

/// The registration of the class of `object`, when that is a subclass made known by `RegisterMappedType`.
template <class T>
const base::TypeEntry<T>* MappedSubclass(const T& object) {
    const auto* entry = std::is_polymorphic_v<T> ? base::Types().Find<T>(typeid(object)) : nullptr;
    // An entry whose metadata is not a shape is passed over. The pointer form of `any_cast` gives
    // null instead of throwing, so the later cast in `PointerContent` cannot fail.
    return entry && std::any_cast<const Shape*>(&entry->meta) ? entry : nullptr;
}

template <class T>
std::optional<MappedValue> PointerContent(void* holder) {
    T* object = As<std::shared_ptr<T>>(holder).get();
    if (!object) return std::nullopt;
    if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* entry = MappedSubclass(*object)) {
            // `dynamic_cast<void*>` gives the start of the complete object, which the subclass's
            // shape expects and which can differ from the address of its `T` part.
            return MappedValue{dynamic_cast<void*>(object), std::any_cast<const Shape*>(entry->meta)};
        }
    }
    // A subclass that is not registered is treated as a plain `T`. An abstract `T` cannot be, so
    // the pointer then counts as empty.
    if constexpr (!std::is_abstract_v<T>) return Map(*object);
    return std::nullopt;
}

template <class T>
HolderShape OfPointer() {
    return {.isNullable = false,
            .content = PointerContent<T>,
            .create =
                [](void* holder, std::string_view typeName) {
                    auto& pointer = As<std::shared_ptr<T>>(holder);
                    pointer =
                        typeName.empty() ? nullptr : Utility::ReflectionUtility::CreateInstance<T>(typeName);
                    if constexpr (!std::is_abstract_v<T>) {
                        // Takes over when there is no type name or `CreateInstance` gave null. An
                        // abstract `T` stays null instead, which `JsonDeserializer::Replace`
                        // reports.
                        if (!pointer) pointer = std::make_shared<T>();
                    }
                    return PointerContent<T>(holder);
                },
            .instanceType =
                [](void* holder) {
                    const auto* entry = MappedSubclass(*As<std::shared_ptr<T>>(holder));
                    return entry ? entry->name : std::string();
                }};
}

template <class T>
auto KindOf() {
    // The first match wins. `mapped_type` covers `std::map` and `std::unordered_map` alike, and
    // whatever passes all tests is taken for a class with fields: without a `Fields` method or a
    // `FieldsOf` specialisation it does not compile.
    if constexpr (Scalar<T>) {
        return OfScalar<T>();
    } else if constexpr (IsInstance<T, std::vector>) {
        return OfList<T>();
    } else if constexpr (IsInstance<T, std::optional>) {
        return OfOptional<T>();
    } else if constexpr (IsInstance<T, std::shared_ptr>) {
        return OfPointer<typename T::element_type>();
    } else if constexpr (requires { typename T::mapped_type; }) {
        return OfMap<T>();
    } else if constexpr (std::same_as<T, PropertyTree>) {
        return TreeShape{[](const void* tree) { return std::make_shared<T>(As<T>(tree)); },
                         [](void* tree, const PropertyTree& source) { As<T>(tree) = source; }};
    } else if constexpr (std::derived_from<T, ICustomJsonSerialization>) {
        return TreeShape{[](const void* object) { return As<T>(object).Serialize(); },
                         [](void* object, const PropertyTree& tree) { As<T>(object).Deserialize(tree); }};
    } else {
        return OfObject<T>();
    }
}

/// Also serves classes that cannot be assigned, such as those with events.
template <class T>
void Reset(void* value) {
    // The object is rebuilt at the same address, so a `MappedValue` for it can still be used.
    // `construct_at` without arguments makes a number zero.
    std::destroy_at(&As<T>(value));
    std::construct_at(&As<T>(value));
}

template <class T>
void MoveFrom(void* value, [[maybe_unused]] void* source) {
    if constexpr (std::is_move_assignable_v<T>) {
        As<T>(value) = std::move(As<T>(source));
    } else {
        // The source goes unused here: the value gets its own class's default, not what its
        // owner's initialiser would give.
        Reset<T>(value);
    }
}

}  // namespace Shapes

template <class T>
const Shape& ShapeOf() {
    // Made on first use and kept until the program ends, so raw pointers to it can be stored.
    // Building it calls no other `ShapeOf`, so a class that holds a pointer to its own type does
    // not re-enter this initialisation.
    static const Shape shape{typeid(T), Shapes::Reset<T>, Shapes::MoveFrom<T>, Shapes::KindOf<T>()};
    return shape;
}

}  // namespace Quorvel::Serialization::Json
