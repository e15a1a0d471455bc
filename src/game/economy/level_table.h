#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// The step from one store level to the next, and what taking it pays.
struct LevelUpData {
    int checkoutsForLevel = 0;
    int SCReward = 0;      ///< Dollars.
    int EnergyReward = 0;  ///< Premium currency.
};

/// How far the checkouts so far reach into a level.
struct LevelProgress {
    std::int64_t done = 0;
    int needed = 0;

    bool IsComplete() const { return done >= needed; }
    /// 1 or more once the level is complete.
    float Share() const { return needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 1; }
};

/// The step that leaves `level`, counted from 0. The last row repeats; without a row, all is zero.
LevelUpData StepFromLevel(const std::vector<LevelUpData>& table, int level);
LevelProgress ProgressInLevel(const std::vector<LevelUpData>& table, int level, int checkouts);
/// The highest level that `mostCheckouts` reach; no higher one can be earned. `mostCheckouts` itself when
/// levels cost nothing.
int HighestLevel(const std::vector<LevelUpData>& table, int mostCheckouts);

}  // namespace game
