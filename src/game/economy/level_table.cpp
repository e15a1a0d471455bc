/*
 * Turns a table of level steps into rewards, progress and a highest level, with the last row
 * standing for every level beyond the table.
 */
#include "game/economy/level_table.h"

#include <algorithm>

namespace game {

LevelUpData StepFromLevel(const std::vector<LevelUpData>& table, int level) {
    if (table.empty() || level < 0) return {};
    return table[std::min<std::size_t>(level, table.size() - 1)];
}

LevelProgress ProgressInLevel(const std::vector<LevelUpData>& table, int level, int checkouts) {
    const int needed = StepFromLevel(table, level).checkoutsForLevel;
    const int listedLevels = std::min(level, static_cast<int>(table.size()));
    // With rows of 10 and 20, level 3 lies one past the table: 1 * 20 + 30 = 50 are spent, so 55
    // checkouts are 5 of 20.
    std::int64_t spent = static_cast<std::int64_t>(level - listedLevels) * needed;
    for (int row = 0; row < listedLevels; ++row) spent += table[row].checkoutsForLevel;
    return {checkouts - spent, needed};
}

int HighestLevel(const std::vector<LevelUpData>& table, int mostCheckouts) {
    std::int64_t spent = 0;
    for (int row = 0; row < std::ssize(table); ++row) {
        spent += table[row].checkoutsForLevel;
        if (spent > mostCheckouts) return row;
    }
    const int repeated = table.empty() ? 0 : table.back().checkoutsForLevel;
    // A step of 0 cannot be divided by, so mostCheckouts itself is the limit then.
    if (repeated <= 0) return mostCheckouts;
    // Rows of 10 and 20 with 100 checkouts give 2 + 70 / 20 = 5.
    return static_cast<int>(
        std::min<std::int64_t>(std::ssize(table) + (mostCheckouts - spent) / repeated, mostCheckouts));
}

}  // namespace game
