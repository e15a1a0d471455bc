#pragma once

#include <string>

#include "framework/foundation/collections/smart_property.h"

namespace Quorvel::Serialization::Json {

enum class JsonObjectType { String, Object, Number, Boolean, Array, Null };

/// A leaf of a property tree: a value's text and the kind of JSON value it was read as.
class JsonProperty final : public SmartProperty<std::string> {
public:
    static constexpr std::string_view NullText = "null";

    explicit JsonProperty(std::string value, JsonObjectType type = JsonObjectType::String)
        : SmartProperty(std::move(value)), ObjectType(type) {}

    JsonObjectType ObjectType;

    bool EnquoteValue() const { return ObjectType == JsonObjectType::String; }
    /// Also for the quoted text "null".
    bool IsNull() const { return Value() == NullText; }
};

}  // namespace Quorvel::Serialization::Json
