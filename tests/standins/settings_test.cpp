/*
 * Checks which contents of the tester's settings file override the shipped values, what is logged
 * when they cannot, and that a pipe in the file's place neither blocks a reader nor is warned of
 * twice.
 */
#include "standins/settings.h"

#include <filesystem>

#include <sys/stat.h>

#include "base/log.h"
#include "base/runtime.h"
#include "engine/storage/files.h"
#include "support/runtime_test.h"

namespace standins {
namespace {

using SettingsTest = tests::RuntimeTest;

constexpr int ShippedRewardedSeconds = 6;

// Empty when `ReadSettings` does not run the callback.
std::optional<int> RewardedSeconds() {
    std::optional<int> seconds;
    ReadSettings("mediation",
                 [&](const engine::JsonField& mediation) { seconds = mediation["rewardedSeconds"].AsInt(); });
    return seconds;
}

TEST_F(SettingsTest, OnlyATestersFileThatHoldsAnObjectLiesOverTheShippedSettings) {
    const std::string path = settings.paths.data + "/" + SettingsFile;
    engine::WriteFileDurably(path, R"({"mediation": {"rewardedSeconds": 2}})");
    EXPECT_EQ(RewardedSeconds(), 2);

    for (const char* notAnObject : {"[1]", "null", "\"mediation\"", "3"}) {
        engine::WriteFileDurably(path, notAnObject);
        EXPECT_EQ(RewardedSeconds(), ShippedRewardedSeconds) << notAnObject;
        EXPECT_TRUE(WasLogged(path + " is not a JSON object")) << notAnObject;
        RestartRuntime();
    }

    // Nor is one that is no regular file waited for.
    std::filesystem::remove(path);
    // Opening a pipe for plain reading blocks until someone opens it for writing, and nobody does
    // here, so a reader that did not look at the file type first would hang the test.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    // Every stand-in reads its settings when it is made: the file is told of once.
    int warnings = 0;
    // Subscribed after the loop above, so that nothing logged there is counted.
    base::Static<base::LogStream>().Logged.Subscribe(
        nullptr, [&](const base::LogEntry& entry) { warnings += entry.type == base::LogType::Warning; });
    for (const char* section : {"mediation", "consent"})
        EXPECT_FALSE(ReadSettings(section, [](const engine::JsonField&) {}));
    EXPECT_TRUE(WasLogged("not a regular file"));
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace standins
