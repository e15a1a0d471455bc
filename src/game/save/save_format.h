// The text of a save: one JSON object of tables, entries and keys, in which each value names its type.
//
//   {"PlayerData": {"Player": {"Dollars": {"float": 150}, "Licenses": {"ints": [0]}}}}
#pragma once

#include <string>
#include <string_view>

namespace game {

class SaveDatabase;

std::string WriteSave(const SaveDatabase& database);

/// Throws `base::FormatException` unless `text` is a whole document of tables and entries. A single value
/// that makes no sense does not spoil the rest: it becomes an `UnknownValue`.
SaveDatabase ReadSave(std::string_view text);

}  // namespace game
