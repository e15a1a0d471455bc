// The four files in which saves take turns, so that three older ones always stand behind the newest.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace game {

class SaveDatabase;

/// Saves exist but none can be read, and at least one of them for a reason that the player can remedy (no
/// right to read it, a failing disk). Starting a new game over them would lose them, so the game stops.
class SavesUnreadable : public base::Error {
public:
    /// `problems` names each file that could not be read, and why, a line each. `tooLargeOnly` says that
    /// each of them is larger than a save is ever written, rather than refused.
    SavesUnreadable(std::string problems, bool tooLargeOnly);

    const char* Kind() const override { return "SavesUnreadable"; }
    const std::string& Problems() const { return problems; }
    bool TooLargeOnly() const { return tooLargeOnly; }

private:
    std::string problems;
    bool tooLargeOnly;
};

namespace save_slots {

inline constexpr std::array<std::string_view, 4> saveNames{"supermarket_save", "supermarket_save_1",
                                                           "supermarket_save_2", "supermarket_save_3"};
inline constexpr std::string_view LastSaveIndexKey = "DataSaver.LastSaveIndexKey";

std::string GetPath(int index);
/// The slot written last.
int GetLastSaveIndex();

/// The newest slot that is whole and valid: the one with the highest save number. The stored index only
/// ranks saves without a number (from earlier builds), or else the newest file. When there is none, the
/// damaged slots are kept aside and the initial save starts a new game. Throws `SavesUnreadable` rather than
/// start one over saves that could not be read; those are never written. A damaged slot that an older one
/// stands in for is kept aside before a save goes over it. Throws `ReadStopped`, having changed nothing, once
/// `stopped` answers true while a slot is read.
SaveDatabase LoadNewest(std::function<bool()> stopped = {});
/// Starts afresh from the save that ships with the game, which replaces slot 0.
SaveDatabase CreateInitialSave();
/// Numbers the save and writes it over the oldest slot, or when that fails over the next in turn, and only
/// then names that slot the newest. The slot of the newest save is written only once every other slot has
/// failed since the last complete write. A failure is logged and answers false: when every slot failed, or
/// when one holds the save but its folder could not be synced. While the other slots keep failing, each save
/// tries one of them, in turn, before the newest.
[[nodiscard]] bool WriteNext(SaveDatabase& database);
void DeleteAll();
/// Whether every slot holds what this copy last read or wrote there, and those it found missing or removed
/// are missing still: nobody else has saved there meanwhile. True before the saves were read. Reads each
/// slot, from any thread.
bool AsLeft();

/// Where the damaged slots went that the last `LoadNewest` kept aside before a new game.
const std::vector<std::string>& KeptAside();
/// The damaged slots that the last `LoadNewest` could not keep aside before a new game, and so never writes.
const std::vector<std::string>& LeftInPlace();
/// Saves that the last `LoadNewest` could not read, and passed over for an older one, a file and its reason
/// each. Each is named until `PassedOverTold`, and then again only once another file stands in its place or
/// it fails for another reason.
const std::vector<std::string>& PassedOver();
/// Records that the player has been told of the saves `PassedOver` names.
void PassedOverTold();

}  // namespace save_slots
}  // namespace game
