// Reading the saves as the game left them on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/runtime.h"
#include "engine/storage/files.h"
#include "game/save/save_database.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"

namespace tests {

/// What each slot in the data folder `data` holds, slot 0 first: nothing for one that is missing.
inline std::vector<std::optional<std::string>> SlotFiles(const std::string& data = base::Folders().data) {
    std::vector<std::optional<std::string>> slots;
    for (const std::string_view name : game::save_slots::saveNames)
        slots.push_back(engine::ReadFile(data + "/" + std::string(name)));
    return slots;
}

/// How many records the save counts in `list`: 0 when it counts none.
inline int CountOf(const game::SaveDatabase& save, const game::keys::List& list) {
    const int* count = save.Find<int>(list.countEntry, list.countKey);
    return count ? *count : 0;
}

}  // namespace tests
