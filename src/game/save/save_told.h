// What the player was told of the saves that could not be read, kept so that each is told once.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game::save_slots {

/// A slot that exists but could not be read.
struct UnreadableSlot {
    int index = 0;
    std::string problem;  ///< The file and why, for the player.
    int code = 0;         ///< The `errno` of that.
};

/// The problems of the slots in `unreadable` that the player has not been told of yet, as the record of those
/// told last names them. While any waits for the player, `onceTold` gets the record to keep once they are
/// told, which names all that stand there now by name, file and reason: so each is told once, and again only
/// when another file stands in its place or it fails for another reason. With none waiting, the record is
/// brought up to date at once.
std::vector<std::string> NotToldYet(const std::vector<UnreadableSlot>& unreadable,
                                    std::optional<std::string>& onceTold);
/// Keeps `record` as the unreadable slots told.
void RecordTold(const std::string& record);

}  // namespace game::save_slots
