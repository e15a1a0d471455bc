#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "framework/foundation/json/property_tree.h"

namespace Quorvel::Serialization::Json {

BASE_ERROR(InvalidJsonFormatException, base::Error);

// The framework's own JSON text, to and from property trees.
namespace JsonParser {

inline constexpr int MaxDepth = 128;

/// The tree of the first object or array in `text`, in time linear in its length. Lenient about what follows
/// that container, about a comma before "}", about bare words and about text that ends early. Throws
/// `InvalidJsonFormatException` otherwise; a repeated key goes to the exceptions policy.
PropertyTree::Ptr ParseJsonToPropertyTree(std::string_view text);

/// Compact text. On each level, in arrays too, the values come before the child trees.
std::string GetJsonFromPropertyTree(const PropertyTree& tree);

}  // namespace JsonParser

namespace JsonUtility {

/// By the number grammar of RFC 8259.
bool IsValidJsonNumber(std::string_view text);
/// Indents compact JSON with tabs.
std::string PrettyPrintJson(std::string_view json);
/// For use between quotation marks, which it does not add.
std::string Escape(std::string_view text);
/// Adds quotation marks and escapes nothing.
std::string Enquote(std::string_view text);

}  // namespace JsonUtility

}  // namespace Quorvel::Serialization::Json
