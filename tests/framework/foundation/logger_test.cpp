#include "framework/foundation/logger/logger.h"

#include <thread>

#include "base/error.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/support/framework_test.h"

namespace Quorvel {

namespace Shop {

struct Till {
    static void Open(Log::Priority priority) { Log::InfoFormat(priority, "till {0}", priority); }
};

struct Door {
    static void Open() { Log::Info("door"); }
};

}  // namespace Shop

namespace {

using namespace FilteredLogger;
using namespace testing;
using Config::ConfigTools::ApplyPatch;

struct ExtraConfig final : ILoggerOutputConfig {
    CategoryList Categories() const override { return {}; }
    Severity TypeFilter() const override { return Severity::Warning; }
    std::string OutputProviderType() const override { return output; }
    bool DisableBuiltInOutput() const override { return disables; }

    std::string output = Output::EngineOutput::TypeName;
    bool disables = false;
};

class LoggerTest : public tests::FrameworkTest {
protected:
    /// How many outputs take a message.
    static int Takers(void (*log)(const Message&, Priority)) {
        int builds = 0;
        log([&] { return std::to_string(++builds); }, DefaultPriority);
        return builds;
    }
};

TEST_F(LoggerTest, WritesToTheEngineLogUntilItIsCreated) {
    Log::Info("early");
    EXPECT_FALSE(Log::IsCreated());
    EXPECT_TRUE(WasLogged("early"));
}

TEST_F(LoggerTest, ByDefaultInformationIsNotEvenBuilt) {
    Configure(R"({"logger": null})");
    Prepare();
    EXPECT_EQ(Takers(Log::Info), 0);
    EXPECT_EQ(Takers(Log::Warning), 1);
    EXPECT_FALSE(Log::CanDisplayLog(Severity::Info));
    EXPECT_NO_THROW(Log::InfoFormat("{5}", "too few"));
    EXPECT_THROW(Log::WarningFormat("{5}", "too few"), base::FormatException);
}

TEST_F(LoggerTest, TheMostSpecificCategoryDecides) {
    Configure(
        R"({"logger": {"releaseBuildFilterSettings": {"autogenerateCategories": true}, "customCategories": [
        {"category": "Quorvel.Shop", "logTypeFilter": 0}, {"category": "Quorvel.Shop.Till", "minimumPriority": 5},
        {"category": "Quorvel.Shop", "logTypeFilter": 7}]}})");
    Prepare();
    Shop::Till::Open(4);
    Shop::Till::Open(5);
    Shop::Door::Open();
    EXPECT_THAT((std::vector{WasLogged("till 4"), WasLogged("till 5"), WasLogged("door")}),
                ElementsAre(false, true, false));
    EXPECT_TRUE(WasLogged("contains duplicate categories:\nQuorvel.Shop\nFirst found"));

    // A changed entry counts at once, even though its list has grown; an added one waits for the next launch.
    ApplyPatch(R"({"logger": {"customCategories": {"0": {"logTypeFilter": 1},
        "40": {"category": "Quorvel.Shop.Door", "logTypeFilter": 0}}}})",
               false);
    Shop::Door::Open();
    EXPECT_TRUE(WasLogged("door"));
}

TEST_F(LoggerTest, CategoriesComeFromTheCallersSignature) {
    EXPECT_THAT(CategoriesOfCaller(
                    "static std::map<int, A::B *> &A::(anonymous namespace)::C<int>::Run(int) [T = int]"),
                ElementsAre("A", "A.C", "A.C.Run"));
    EXPECT_THAT(CategoriesOfCaller("auto Core::Start()::(anonymous class)::operator()() const"),
                ElementsAre("Core"));
}

TEST_F(LoggerTest, ConfigurationsComeAndGo) {
    Utility::ReflectionUtility::Register<Output::ILoggerOutput, Output::EngineOutput>(base::Types());
    Utility::ReflectionUtility::Register<ILoggerOutputConfigLoader, BuiltInOutputConfigLoader>(base::Types());
    const auto extra = std::make_shared<ExtraConfig>();
    Log::AddConfig(extra);
    Log::AddConfig(extra);
    EXPECT_TRUE(WasLogged("You are trying to load already loaded config."));
    EXPECT_EQ(Takers(Log::Warning), 2);

    const auto sole = std::make_shared<ExtraConfig>();
    sole->disables = true;
    Log::AddConfig(sole);
    EXPECT_EQ(Takers(Log::Info), 0);
    Log::RemoveConfig(*sole);
    EXPECT_EQ(Takers(Log::Info), 1);
}

TEST_F(LoggerTest, AnUnknownOutputLeavesTheBuiltInOneOn) {
    Configure(R"({"logger": {"releaseBuildFilterSettings": {"outputType": "Nowhere"}}})");
    Prepare();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_EQ(Takers(Log::Warning), 1);
}

TEST_F(LoggerTest, OtherThreadsLoseNoLineWhileAPatchIsApplied) {
    Prepare();
    std::jthread logging([] {
        for (int line = 0; line < 2000; ++line) ASSERT_EQ(Takers(Log::Warning), 1);
    });
    for (int round = 0; round < 200; ++round) {
        ApplyPatch(base::Format(R"({{"logger": {{"releaseBuildFilterSettings": {{"typeFilter": {0}}}}}}})",
                                6 + round % 2),
                   false);
        EXPECT_EQ(Takers(Log::Info), round % 2);
    }
}

}  // namespace
}  // namespace Quorvel
