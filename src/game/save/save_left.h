// What each slot held when this copy last read or wrote it, so that a change that anyone else made shows.
#pragma once

#include <optional>
#include <string_view>

namespace game::save_slots {

/// From now on the slots are kept track of, as each is read, written, moved away or removed.
void KeepTrack();
/// The slot holds `text` now, or nothing when it is missing.
void Remember(int index, std::optional<std::string_view> text);
/// Reading the slot failed with `code`.
void RememberFailure(int index, int code);

}  // namespace game::save_slots
