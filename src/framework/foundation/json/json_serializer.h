#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/json/shape.h"

// Writes mapped values as compact JSON, fields in the order they are listed.
namespace Quorvel::Serialization::Json::JsonSerializer {

/// The member that names the class of an object held through a pointer to its base.
inline constexpr std::string_view EncodedTypeKey = "core_InstanceType";

/// With a `key` the text is one member rather than a document. The values must not form a cycle.
std::string Serialize(MappedValue value, std::string_view key = {});

}  // namespace Quorvel::Serialization::Json::JsonSerializer
