#pragma once

#include <cstddef>

#include "framework/foundation/json/shape.h"

namespace Quorvel::Config {

/// How far past its end a patch may lengthen a list.
inline constexpr std::size_t MaxListGrowth = 1024;

/// Writes the values of `patch` into a live object, in place, and tells each object it reaches. Only listed
/// fields change; lists never shrink and maps gain no keys. What does not fit is logged and skipped.
void UpdateContents(Serialization::Json::MappedValue target, const PropertyTree& patch);

}  // namespace Quorvel::Config
