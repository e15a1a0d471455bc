#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/json/json_deserializer.h"
#include "framework/foundation/json/json_parser.h"
#include "framework/foundation/json/json_serializer.h"
#include "framework/foundation/json/mapping.h"

namespace Quorvel {

namespace Serialization::Json {

/// The framework's JSON, for property trees and for the classes that "mapping.h" describes. Safe on any
/// thread.
class Json {
public:
    /// Throws `InvalidJsonFormatException`, as does `DeserializeFromString`.
    static PropertyTree::Ptr GetPropertyTreeFromJson(std::string_view text) {
        return JsonParser::ParseJsonToPropertyTree(text);
    }

    static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool pretty = false) {
        return SerializeToString(tree, pretty);
    }

    template <class T>
    static std::string SerializeToString(const T& object, bool pretty = false) {
        // The field list is not const, but the writer only reads through it.
        std::string json = JsonSerializer::Serialize(Map(const_cast<T&>(object)));
        return pretty ? JsonUtility::PrettyPrintJson(json) : json;
    }

    template <class T>
    static PropertyTree::Ptr SerializeToPropertyTree(const T& object) {
        return GetPropertyTreeFromJson(SerializeToString(object));
    }

    /// Unknown members are skipped and missing ones keep their defaults. A value that does not convert is
    /// logged and leaves zero.
    template <class T>
    static T DeserializeFromString(std::string_view text,
                                   StringNullTreatment nulls = StringNullTreatment::Default) {
        return DeserializeFromPropertyTree<T>(*GetPropertyTreeFromJson(text), nulls);
    }

    template <class T>
    static T DeserializeFromPropertyTree(const PropertyTree& tree,
                                         StringNullTreatment nulls = StringNullTreatment::Default) {
        T object{};
        JsonDeserializer(nulls).Fill(Map(object), tree);
        return object;
    }

    static std::string Escape(std::string_view text) { return JsonUtility::Escape(text); }
    static std::string Enquote(std::string_view text) { return JsonUtility::Enquote(text); }
};

}  // namespace Serialization::Json

using Serialization::Json::InvalidJsonFormatException;
using Serialization::Json::Json;

}  // namespace Quorvel
