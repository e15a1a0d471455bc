// The four files in which saves take turns, so that three older ones always stand behind the newest.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

class SaveDatabase;

namespace save_slots {

inline constexpr std::array<std::string_view, 4> saveNames{"supermarket_save", "supermarket_save_1",
                                                           "supermarket_save_2", "supermarket_save_3"};
inline constexpr std::string_view LastSaveIndexKey = "DataSaver.LastSaveIndexKey";

std::string GetPath(int index);
/// The slot written last.
int GetLastSaveIndex();

/// The newest slot that is whole and valid; the initial save when there is none.
SaveDatabase LoadNewest();
/// Starts afresh from the save that ships with the game, which replaces slot 0.
SaveDatabase CreateInitialSave();
/// Replaces the oldest slot and only then names it the newest. A failure is logged and answers false.
[[nodiscard]] bool WriteNext(const SaveDatabase& database);
void DeleteAll();

}  // namespace save_slots
}  // namespace game
