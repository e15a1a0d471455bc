#pragma once

#include "engine/storage/json.h"
#include "wrenly/config/configuration.h"

namespace wrenly::ConfigurationParser {

/// Replaces `configuration` with as much as could be read. A bad timestamp or network fails the whole; a bad
/// number in a content entry is only logged. Absent lists are empty.
bool Parse(const engine::JsonField& json, Configuration& configuration);

}  // namespace wrenly::ConfigurationParser
