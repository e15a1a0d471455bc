#include <filesystem>
#include <utility>

#include "app/support/game_process.h"
#include "base/format.h"
#include "base/text.h"
#include "support/runtime_test.h"
#include "support/sanitizers.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using AddressSpaceLimitTest = tests::RuntimeTest;

/// Far longer than a start or a quit takes, for a busy machine.
constexpr double Patience = 60;
/// How long a game that starts plays before it is asked to quit.
constexpr double PlaySeconds = 2;
/// Between two limits tried: less than the stack of a thread and the memory it first takes.
constexpr std::int64_t LimitStep = std::int64_t{50} << 20;
constexpr int MostLimits = 40;
/// Refused starts in a row, at limits ever lower, after which lower ones are not tried.
constexpr int RefusalsEnough = 6;

/// The graphics driver's default compiles its shaders with a library that aborts the process when it finds
/// no memory, which the game cannot answer; this one draws without.
GameStart Drawing(std::string output, std::optional<rlim_t> addressSpace = std::nullopt) {
    return {
        .output = std::move(output), .addressSpace = addressSpace, .variables = {"GALLIUM_DRIVER=softpipe"}};
}

// Under an address-space limit somewhat short of what the game reserves at its start, some of its threads
// cannot start, and a little lower none can. Limits are tried from the top down: each game must either play
// and quit cleanly or end at once with a message, never by a signal.
TEST_F(AddressSpaceLimitTest, AGameShortOfMemoryForItsThreadsEndsWithAMessageOrPlays) {
    if (tests::Sanitized) GTEST_SKIP() << "A sanitizer reserves far more than any limit tried here.";
    std::int64_t reserved = 0;
    {
        const std::string data = folder + "/free";
        GameProcess game(data, Drawing(folder + "/free.txt"));
        ASSERT_TRUE(game.IsRunning());
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(data + "/supermarket_save"); }, Patience));
        reserved = game.PeakAddressSpace();
    }
    ASSERT_GT(reserved, 0);

    int refusals = 0;
    for (int step = 1; step <= MostLimits && refusals < RefusalsEnough; ++step) {
        const std::int64_t limit = reserved - step * LimitStep;
        const std::string data = base::Format("{0}/limited {1}", folder, step);
        GameProcess game(data, Drawing(data + ".txt", static_cast<rlim_t>(limit)));
        ASSERT_TRUE(game.IsRunning());
        (void)WaitUntil([&] { return game.Ended(); }, PlaySeconds);
        const std::optional<int> status = game.Quit(Patience);
        const std::string printed = game.Printed();
        const bool refused = status == 1 && base::Contains(printed, "forecourt: ");
        ASSERT_TRUE(status == 0 || refused) << "Under " << (limit >> 20) << " MB: " << game.Ending() << "\n"
                                            << printed;
        if (refused) {
            EXPECT_FALSE(fs::exists(data + "/.lock")) << "Under " << (limit >> 20) << " MB:\n" << printed;
            if (base::Contains(printed, "Resource temporarily unavailable"))
                EXPECT_THAT(printed, testing::HasSubstr("the system refused it a thread"));
        }
        refusals = refused ? refusals + 1 : 0;
    }
    EXPECT_EQ(refusals, RefusalsEnough) << "Down to " << MostLimits * LimitStep / (1 << 20) << " MB under "
                                        << (reserved >> 20) << " MB, the game still started.";
}

}  // namespace
}  // namespace app
