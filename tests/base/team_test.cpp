#include "base/team.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(TeamTest, EveryItemIsDoneOnceAndNoMemberWorksTwiceAtOnce) {
    Team team(4);
    for (const std::size_t count : {0u, 1u, 7u, 1000u}) {
        std::vector<std::atomic<int>> done(count);
        std::vector<std::atomic<bool>> working(team.Size());
        std::atomic<bool> overlapped = false;
        team.ForEach(count, 3, [&](unsigned member, std::size_t index) {
            overlapped = overlapped || working[member].exchange(true);
            ++done[index];
            working[member] = false;
        });
        EXPECT_FALSE(overlapped);
        for (const std::atomic<int>& times : done) EXPECT_EQ(times, 1);
    }
}

TEST(TeamTest, WhatIsGatheredKeepsTheOrderOfTheItems) {
    Team team(4);
    std::vector<std::vector<int>> parts;
    std::vector<int> gathered{-1};
    team.Gather(1000, 7, parts, gathered, [](unsigned, std::size_t index, std::vector<int>& part) {
        for (std::size_t copy = 0; copy < index % 3; ++copy) part.push_back(static_cast<int>(index));
    });
    std::vector<int> expected{-1};
    for (int index = 0; index < 1000; ++index) expected.insert(expected.end(), index % 3, index);
    EXPECT_EQ(gathered, expected);
}

TEST(TeamTest, AnExceptionReachesTheCallerAndTheTeamWorksOn) {
    Team team(3);
    EXPECT_THROW(team.ForEach(100, 1,
                              [](unsigned, std::size_t index) {
                                  if (index == 40) throw std::runtime_error("broken item");
                              }),
                 std::runtime_error);
    std::atomic<std::size_t> sum = 0;
    team.ForEach(100, 1, [&](unsigned, std::size_t index) { sum += index; });
    EXPECT_EQ(sum, 4950u);
}

TEST(TeamTest, ATeamOfOneWorksOnTheCallingThread) {
    Team team(1);
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    team.ForEach(10, 2, [&](unsigned member, std::size_t) {
        elsewhere |= member != 0 || std::this_thread::get_id() != caller;
    });
    EXPECT_FALSE(elsewhere);
}

}  // namespace
}  // namespace base
