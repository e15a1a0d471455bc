#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/type_name.h"
#include "framework/foundation/json/mapping.h"

namespace Quorvel::Serialization::Json {

namespace SchemaTypes {
inline constexpr std::string_view Object = "object";
inline constexpr std::string_view Array = "array";
inline constexpr std::string_view Enum = "enum";
inline constexpr std::string_view String = "string";
inline constexpr std::string_view Decimal = "decimal";
inline constexpr std::string_view Boolean = "boolean";
inline constexpr std::string_view Integer = "integer";
}  // namespace SchemaTypes

struct SchemaFieldDefinition;

/// What JSON may hold in one place.
struct SchemaTypeDefinition {
    std::string_view type;                          ///< One of `SchemaTypes`.
    std::string className;                          ///< Of an object with a field list.
    std::vector<SchemaFieldDefinition> fields;      ///< Only where the class is met for the first time.
    std::vector<std::string_view> values;           ///< Of an enumeration.
    std::shared_ptr<SchemaTypeDefinition> element;  ///< Of an array, or of an object with free keys.
};

struct SchemaFieldDefinition {
    std::string_view name;  ///< As it stands in JSON.
    SchemaTypeDefinition definition;
};

using Schema = SchemaTypeDefinition;

/// Describes a mapped class, for tools that edit configuration files.
class JsonSchemaGenerator {
public:
    template <class T>
    static Schema Generate() {
        return JsonSchemaGenerator().Define<T>();
    }

private:
    /// What a class's `Fields` is called with.
    struct FieldList {
        JsonSchemaGenerator& generator;
        std::vector<SchemaFieldDefinition>& fields;

        template <class T>
        void operator()(std::string_view name, T&, FieldOptions options = {}) {
            fields.push_back({options.alias.empty() ? name : options.alias, generator.Define<T>()});
        }
    };

    template <class T>
    SchemaTypeDefinition Define() {
        if constexpr (Scalar<T>) {
            return DefineScalar<T>();
        } else if constexpr (Shapes::IsInstance<T, std::optional>) {
            return Define<typename T::value_type>();
        } else if constexpr (Shapes::IsInstance<T, std::shared_ptr>) {
            return Define<typename T::element_type>();
        } else if constexpr (Shapes::IsInstance<T, std::vector>) {
            return DefineCollection<typename T::value_type>(SchemaTypes::Array);
        } else if constexpr (requires { typename T::mapped_type; }) {
            return DefineCollection<typename T::mapped_type>(SchemaTypes::Object);
        } else if constexpr (std::is_abstract_v<T> || std::same_as<T, PropertyTree> ||
                             std::derived_from<T, ICustomJsonSerialization>) {
            return {SchemaTypes::Object};
        } else {
            return DefineClass<T>();
        }
    }

    template <class T>
    static SchemaTypeDefinition DefineScalar() {
        if constexpr (base::NamedEnum<T>) {
            SchemaTypeDefinition definition{SchemaTypes::Enum};
            for (const auto& enumerator : base::Enumerators<T>())
                definition.values.push_back(enumerator.name);
            return definition;
        }
        if (std::same_as<T, bool>) return {SchemaTypes::Boolean};
        if (std::floating_point<T>) return {SchemaTypes::Decimal};
        return {std::integral<T> || std::is_enum_v<T> ? SchemaTypes::Integer : SchemaTypes::String};
    }

    template <class Element>
    SchemaTypeDefinition DefineCollection(std::string_view type) {
        return {.type = type, .element = std::make_shared<SchemaTypeDefinition>(Define<Element>())};
    }

    template <class T>
    SchemaTypeDefinition DefineClass() {
        SchemaTypeDefinition definition{SchemaTypes::Object, base::TypeName(typeid(T))};
        if (described.insert(definition.className).second) {
            T sample{};
            FieldList list{*this, definition.fields};
            FieldsOf<T>::List(sample, list);
        }
        return definition;
    }

    std::set<std::string> described;
};

}  // namespace Quorvel::Serialization::Json
