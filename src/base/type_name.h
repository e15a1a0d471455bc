#pragma once

#include <string>
#include <typeindex>

namespace base {

/// The full name of a type with "." between its scopes: "Quorvel.Engine.EngineHostService".
std::string TypeName(std::type_index type);

/// The name without scopes and template arguments: "EngineHostService".
std::string ShortTypeName(std::type_index type);

}  // namespace base
