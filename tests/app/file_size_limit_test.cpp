#include <filesystem>

#include "app/support/game_process.h"
#include "support/runtime_test.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using FileSizeLimitTest = tests::RuntimeTest;

/// Smaller than the save that a new game begins with, and than the sound library's own file.
constexpr rlim_t LimitBytes = 1024;

TEST_F(FileSizeLimitTest, ASaveOverTheLimitFailsLikeAFullDiskAndTheGameGoesOn) {
    const std::string data = folder + "/limited";
    // The sound library's own choice of device stays, so that its file is limited too.
    GameProcess game(data, {.fileSize = LimitBytes, .soundDevice = true});
    ASSERT_TRUE(game.IsRunning());
    // The copy of the initial save is the first write past the limit, and the line comes after it has failed.
    // A whole process starts, which takes far longer under the sanitizers on a busy machine.
    constexpr double StartPatience = 120;
    EXPECT_TRUE(WaitUntil(
        [&] { return game.Ended() || game.Printed().find("could not be saved") != std::string::npos; },
        StartPatience));
    EXPECT_FALSE(game.Ended()) << game.Ending() << "\n" << game.Printed();
    EXPECT_THAT(game.Printed(), HasSubstr("supermarket_save.tmp: File too large"));
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry;
        if (entry.is_regular_file()) EXPECT_LE(entry.file_size(), LimitBytes) << entry;
    }
}

}  // namespace
}  // namespace app
