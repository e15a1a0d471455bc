#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/foundation/json/shape.h"

namespace Quorvel::Serialization::Json {

/// Whether the text "null" empties a text field or is stored in it.
enum class StringNullTreatment { Default, NullToString };

/// Where a value lies, which decides what null means for it.
struct Place {
    std::string_view name;  ///< For messages.
    MappedValue value;
    std::optional<MappedValue> owner;  ///< The object of which it is a field, if it is one.

    /// An optional, text, list or map becomes empty and a number zero. An object cannot be absent: a field
    /// takes its code default, and an element a default-constructed object.
    void SetNull() const;
    /// False, leaving what `SetNull` leaves, when `text` is no value of the type.
    bool TryParse(const std::string& text) const;
    void ReportMismatch(std::string_view text) const;
};

/// By name, then by alias, then by former name; null when there is none.
const Field* FindField(std::span<const Field> fields, std::string_view key);

/// Reads property trees into mapped values.
class JsonDeserializer {
public:
    explicit JsonDeserializer(StringNullTreatment nulls = StringNullTreatment::Default) : nulls(nulls) {}

    /// Reads into a value that is still as it was constructed.
    void Fill(MappedValue value, const PropertyTree& tree) const;
    /// Replaces the value with a new one read from `tree`.
    void Replace(const Place& place, const PropertyTree& tree) const;

private:
    void FillFields(MappedValue object, const ObjectShape& shape, const PropertyTree& tree) const;
    void FillList(void* list, const ListShape& shape, const PropertyTree& tree) const;
    void FillMap(void* map, const MapShape& shape, const PropertyTree& tree) const;
    void ReadText(const Place& place, const std::string& text) const;

    StringNullTreatment nulls;
};

}  // namespace Quorvel::Serialization::Json
