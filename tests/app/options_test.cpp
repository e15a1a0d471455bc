/*
 * Feeds made-up command lines to ReadOptions and checks both outcomes of its variant: filled
 * options, or an exit code of 2 with a one-line complaint on stderr.
 */
#include "app/options.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::variant<Options, int> Read(std::vector<std::string> arguments) {
    // The program name goes in before any pointer is taken, because inserting moves the strings
    // and would leave earlier pointers stale.
    arguments.insert(arguments.begin(), "forecourt");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return ReadOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(OptionsTest, EverySeedOfTheGeneratorIsTakenAsWritten) {
    // 007 must give 7, so a leading zero is accepted, and the last value is the largest that 64
    // unsigned bits hold.
    for (const auto& [text, seed] : {std::pair("0", 0ULL), std::pair("007", 7ULL),
                                     std::pair("18446744073709551615", 18446744073709551615ULL)}) {
        const auto options = Read({"--seed", text});
        ASSERT_TRUE(std::holds_alternative<Options>(options)) << text;
        EXPECT_EQ(std::get<Options>(options).seed, seed);
    }
    EXPECT_EQ(std::get<Options>(Read({"--data-dir", "saves"})).dataDir, "saves");
}

TEST(OptionsTest, WhatIsNoSeedOrNoFolderIsRefusedOnOneLine) {
    const std::vector<std::vector<std::string>> refused = {
        {"--seed", "-1"},   {"--seed", "18446744073709551616"},
        {"--seed", "1e23"}, {"--seed", "1.5"},
        {"--seed", "+1"},   {"--seed", ""},
        {"--seed", "12ab"}, {"--data-dir", ""},
        {"--data-dir="},
    };
    for (const auto& arguments : refused) {
        testing::internal::CaptureStderr();
        const auto options = Read(arguments);
        const std::string complaint = testing::internal::GetCapturedStderr();
        // Accepted arguments yield 0 here, so they fail the comparison with 2 instead of
        // dereferencing null.
        EXPECT_EQ(std::get_if<int>(&options) ? *std::get_if<int>(&options) : 0, 2) << arguments.back();
        EXPECT_THAT(complaint, StartsWith("forecourt: ")) << arguments.back();
        // The complaint must name the option alone: "--data-dir=" is cut to "--data-dir", and an
        // argument without '=' stays whole.
        EXPECT_THAT(complaint, HasSubstr(arguments[0].substr(0, arguments[0].find('=')))) << arguments.back();
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

}  // namespace
}  // namespace app
