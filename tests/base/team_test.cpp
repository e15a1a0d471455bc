/*
 * Checks a team of worker threads: that each item is handled once, that gathered results keep
 * their order, that an exception leaves the team usable and that a failed start leaves no thread
 * behind. That last case needs a limit on the whole process, so it runs in a child process and
 * reports through its exit status. The other tests share plain or atomic variables with the team's
 * members and read them after the call has returned.
 */
#include "base/team.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include "support/sanitizers.h"

namespace base {
namespace {

/// A line of what the system says of this process, as a number: "VmSize" or "Threads".
std::uint64_t Status(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer name that starts the same, as "Vm" would
        // match "VmSize". The number is read past the blanks and up to its unit.
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stoull(line.substr(field.size() + 1));
    }
    return 0;
}

/// Makes a team of eight under an address-space limit with room for the stacks of two threads and a half,
/// and hardly anything more. Ends the process with status 0 when the team was refused and left no thread.
[[noreturn]] void MakeShortOfRoom() {
    pthread_attr_t defaults;
    std::size_t stack = 0;
    // The default stack size depends on the system's settings, so it is asked for rather than
    // assumed.
    pthread_getattr_default_np(&defaults);
    pthread_attr_getstacksize(&defaults, &stack);
    pthread_attr_destroy(&defaults);
    // VmSize is in kibibytes, the limit in bytes. With stacks of 8 MiB this leaves 20 MiB: two fit
    // and a third does not, so the start fails after some threads already run.
    const rlim_t room = Status("VmSize") * 1024 + stack * 5 / 2;
    const rlimit limit{room, room};
    // Each way out has its own status: 2 when the limit could not be set, 3 when threads were left
    // over, 1 when the team was made after all.
    if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
    try {
        const Team team(8);
    } catch (const std::system_error&) {
        // The count includes the calling thread, so 1 means that no member remains.
        std::_Exit(Status("Threads") == 1 ? 0 : 3);
    }
    std::_Exit(1);
}

TEST(TeamDeathTest, ATeamWhoseThreadsCannotAllStartIsRefusedAndLeavesNoneRunning) {
    if (tests::Sanitized) GTEST_SKIP() << "A sanitizer reserves far more than the limit set here.";
    // Runs in a child process, so the limit does not stay on the tests that follow.
    EXPECT_EXIT(MakeShortOfRoom(), testing::ExitedWithCode(0), "");
}

TEST(TeamTest, EveryItemIsDoneOnceAndNoMemberWorksTwiceAtOnce) {
    Team team(4);
    // Covers no items at all, fewer items than members, and many more.
    for (const std::size_t count : {0u, 1u, 7u, 1000u}) {
        std::vector<std::atomic<int>> done(count);
        std::vector<std::atomic<bool>> working(team.Size());
        std::atomic<bool> overlapped = false;
        team.ForEach(count, 3, [&](unsigned member, std::size_t index) {
            // `exchange` answers the earlier value: true means that the same member number was
            // still inside another item.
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
    // The -1 shows that Gather adds to what is already there instead of replacing it.
    std::vector<int> gathered{-1};
    team.Gather(1000, 7, parts, gathered, [](unsigned, std::size_t index, std::vector<int>& part) {
        // Items give none, one or two entries in turn, so uneven parts must still join in order:
        // -1, 1, 2, 2, 4, 5, 5 and so on.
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
    // The same team is used again after the exception. The numbers 0 to 99 add up to 4950, so an
    // item lost or left over from the failed run would show.
    team.ForEach(100, 1, [&](unsigned, std::size_t index) { sum += index; });
    EXPECT_EQ(sum, 4950u);
}

TEST(TeamTest, ATeamOfOneWorksOnTheCallingThread) {
    Team team(1);
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    team.ForEach(10, 2, [&](unsigned member, std::size_t) {
        // A plain bool will do because everything is expected to happen on the calling thread.
        elsewhere |= member != 0 || std::this_thread::get_id() != caller;
    });
    EXPECT_FALSE(elsewhere);
}

}  // namespace
}  // namespace base
