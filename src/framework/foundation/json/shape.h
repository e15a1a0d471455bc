#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Quorvel {
class PropertyTree;
}

// What the reader, the writer and the patcher know of a C++ type. They work on these tables alone, so each is
// compiled once, however many classes are mapped. "mapping.h" builds the table of a type.
namespace Quorvel::Serialization::Json {

struct Shape;

/// Points at a value of any mapped type.
struct MappedValue {
    void* object;
    const Shape* shape;
};

struct FieldOptions {
    std::string_view alias;     ///< The name in JSON, when it is not the field's. Both are read.
    std::string_view formerly;  ///< An earlier name that is still read.
    bool asString = false;      ///< Written in quotation marks; an enumeration by its name.
    bool fixedLength = false;   ///< A list that a patch may not lengthen.
};

struct Field {
    std::string_view name;
    FieldOptions options;
    MappedValue value;
};

/// A text, number, bool, enumeration, date or time span.
struct ScalarShape {
    bool isText;
    bool alwaysQuoted;
    std::string (*toText)(const void* value, bool asString);
    bool (*parse)(void* value, const std::string& text);
};

/// A class that lists its fields.
struct ObjectShape {
    std::vector<Field> (*fields)(void* object);
    std::shared_ptr<void> (*makeDefault)();
    void (*onDeserialization)(void* object);
    bool (*wantsExternalUpdates)(void* object);
    void (*notifyUpdated)(void* object);
};

struct ListShape {
    std::size_t (*size)(const void* list);
    MappedValue (*at)(void* list, std::size_t index);
    MappedValue (*append)(void* list);
};

struct MapShape {
    std::vector<std::pair<std::string, MappedValue>> (*entries)(void* map);
    /// Nothing when `key` is no text of the key type, or is absent and `add` is not set.
    std::optional<MappedValue> (*find)(void* map, const std::string& key, bool add);
};

/// An optional or a shared pointer.
struct HolderShape {
    /// An optional: null empties it. A pointer only shares its object, so null acts as on the object itself.
    bool isNullable;
    std::optional<MappedValue> (*content)(void* holder);
    /// Makes a fresh object: of the class named, if it is registered under the declared one. Nothing when
    /// only an abstract class is left to choose.
    std::optional<MappedValue> (*create)(void* holder, std::string_view typeName);
    /// Empty when the declared type tells the reader what to build.
    std::string (*instanceType)(void* holder);
};

/// A property tree, or a class that maps itself to one.
struct TreeShape {
    std::shared_ptr<PropertyTree> (*serialize)(const void* object);
    void (*deserialize)(void* object, const PropertyTree& tree);
};

struct Shape {
    const std::type_info& type;
    void (*reset)(void* value);
    void (*moveFrom)(void* value, void* source);
    std::variant<ScalarShape, ObjectShape, ListShape, MapShape, HolderShape, TreeShape> kind;

    /// Null for a shape of another kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&kind);
    }
};

}  // namespace Quorvel::Serialization::Json
