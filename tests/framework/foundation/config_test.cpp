/*
 * Checks how configuration text becomes section objects, and how JSON patches change those objects
 * and outlast a restart. The fixture ships a "shop" section whose values differ from the defaults
 * in ShopSection, so a test can tell a value that was read from one that was not. A permanent
 * patch is stored together with a counter patch that undoes it, and the next patch needs that
 * counter to start again from the shipped values. Tests patch, relaunch or damage the stored
 * files, then look at the live section, the files and the logged errors.
 */
#include "framework/foundation/config/config.h"

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/foundation.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/utility/file_utility.h"
#include "framework/support/framework_test.h"

namespace Quorvel::Config {
namespace {

using namespace testing;
using namespace Utility;
using ConfigTools::ApplyPatch;

// The defaults fill in what the JSON leaves out: {"low": 7} reads as low 7 and high 2.
struct Limits {
    int low = 1;
    int high = 2;

    // Names the members for whichever visitor is passed in, so reading and writing share one list.
    // A member that is missing here is unknown to both.
    void Fields(auto& f) {
        f("low", low);
        f("high", high);
    }
};

struct ShopSection final : ConfigNode {
    static constexpr std::string_view Key = "shop";

    int a = -1;
    int b = -1;
    std::optional<std::string> motto;
    // This default overrides the 2 in Limits, but just for this member. A null patch therefore
    // gives high 9 here, while a new entry in `bands` gets 2.
    Limits limits{.high = 9};
    std::vector<std::shared_ptr<Limits>> bands;
    std::vector<int> slots;
    std::map<std::string, int> prices;
    // Left out of Fields, so a patch that names it is reported and the 5 stays.
    int hidden = 5;

    void Fields(auto& f) {
        f("a", a);
        f("b", b);
        f("motto", motto);
        f("limits", limits);
        f("bands", bands);
        // With a fixed length, a patch of three values for the two shipped slots is refused as a
        // whole. A null still empties the list.
        f("slots", slots, {.fixedLength = true});
        f("prices", prices);
    }
};

class ConfigTest : public tests::FrameworkTest {
protected:
    ConfigTest() {
        Configure(R"({"shop": {"a": 10, "b": 20, "motto": "hi", "limits": {"low": 3, "high": 4},
                               "bands": [{"low": 7}], "slots": [1, 2], "prices": {"tea": 1}}})");
        Boot();
    }

    static std::shared_ptr<ShopSection> Shop() { return Core::Config().GetConfigNode<ShopSection>(); }
    // Looks the section up at each call, so it can also be used after a relaunch.
    static std::pair<int, int> AAndB() { return {Shop()->a, Shop()->b}; }

    static std::optional<std::string> Stored(const char* file) {
        return FileUtility::ReadTextFile(file, TargetDirectory::PersistentDataPath);
    }

    static void Overwrite(const char* file, const std::string& text) {
        FileUtility::WriteTextFile(file, text, TargetDirectory::PersistentDataPath);
    }
};

TEST_F(ConfigTest, TheShippedFileMatchesTheHashThatTheBuildTook) {
    // Prepares the framework without booting it, so that the test itself makes the call that loads
    // the configuration.
    RestartRuntime();
    PrepareFramework();
    ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged());
    EXPECT_FALSE(ConfigTools::ValidateHash("{}"));
}

TEST_F(ConfigTest, FallsBackToTheCompressedFileAndRefusesADamagedOne) {
    engine::AddResource<std::string>("Core/config", "");
    EXPECT_TRUE(ConfigTools::LoadConfigFromFile()->PropertyTrees().empty());
    EXPECT_TRUE(WasLogged("Local config not found"));

    // The unpacked text begins with a byte order mark, which must not keep the JSON from being
    // read.
    engine::AddResource("Core/compressed_config", engine::Gzip("\uFEFF{\"shop\": {\"a\": 4}}"));
    EXPECT_EQ(ConfigTools::LoadConfigFromFile()->GetConfigNode<ShopSection>()->a, 4);

    EXPECT_THROW(ConfigTools::LoadConfigFromText("{oops"), InvalidJsonFormatException);
    EXPECT_THAT(TakeErrors(), ElementsAre("Corrupted config file. Check config.json."));
}

TEST_F(ConfigTest, ASectionIsOneObjectAndAMissingOneHasItsDefaults) {
    EXPECT_EQ(Shop(), Shop());
    EXPECT_EQ(Core::Config().GetConfigNode<ShopSection>("absent")->a, -1);
    EXPECT_TRUE(WasLogged("Could not find property tree data under absent."));

    // "shop" is already held as a ShopSection. Asking for it as another type logs an error but
    // still returns an object, so callers get no null.
    EXPECT_NE(Core::Config().GetConfigNode<Limits>("shop"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("incompatible with instance cache")));
}

TEST_F(ConfigTest, ASectionThatCannotBeReadHasItsDefaults) {
    struct Fussy : Limits {
        void OnDeserialization() { throw base::Error("no"); }
    };
    // The shipped `low` is 3, so a 1 shows that values already read are given up too when the hook
    // throws.
    EXPECT_EQ(Core::Config().GetConfigNode<Fussy>("shop/limits")->low, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Json deserialization exception.\nException: no"));
}

TEST_F(ConfigTest, APermanentPatchChangesLiveSectionsAndSurvivesARestart) {
    const auto shop = Shop();
    int updates = 0;
    shop->UpdatedExternally.Subscribe(nullptr, [&] { ++updates; });
    ApplyPatch(R"({"shop": {"a": 11, "limits": {"low": 0}}})", true);
    // The same patch again must do nothing. A second run would raise `updates` to 2 and would
    // record 11 and 0 as the values to go back to.
    ApplyPatch(R"({"shop": {"a": 11, "limits": {"low": 0}}})", true);
    EXPECT_THAT(std::tie(shop->a, shop->limits.low, shop->limits.high, updates), FieldsAre(11, 0, 4, 1));
    // The counter patch holds the former values of just those fields that the patch named.
    // `limits.high` is absent and keeps its 4.
    EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"shop":{"a":10,"limits":{"low":3}}})");

    Relaunch();
    EXPECT_EQ(AAndB(), std::pair(11, 20));
}

TEST_F(ConfigTest, EachPatchTakesThePlaceOfTheLast) {
    Shop();
    ApplyPatch(R"({"shop": {"a": 11, "limits": null}, "extra": {"x": 1}})", true);
    ApplyPatch(R"({"shop": {"a": 12}, "extra": {"x": 2}})", true);
    // The second patch does not mention `limits`, so undoing the first has brought the shipped 4
    // back.
    EXPECT_EQ(Shop()->limits.high, 4);
    ApplyPatch(R"({"shop": {"b": 21}})", true);
    EXPECT_EQ(AAndB(), std::pair(10, 21));
    // "extra" is not in the shipped file, so undoing the patch has to remove it entirely instead
    // of restoring a value.
    EXPECT_FALSE(Core::Config().ContainsPropertyKey("extra/x"));

    // A patch that is not permanent also replaces the current one, hence b is 20 again. It leaves
    // the stored patch alone, and the relaunch returns to 10 and 21.
    ApplyPatch(R"({"shop": {"a": 13}})", false);
    EXPECT_EQ(AAndB(), std::pair(13, 20));
    Relaunch();
    EXPECT_EQ(AAndB(), std::pair(10, 21));
}

TEST_F(ConfigTest, APatchOfAnotherBuildIsDropped) {
    ApplyPatch(R"({"shop": {"a": 11}})", true);
    // Changes the shipped configuration under a stored patch. The patch must be dropped with its
    // counter and its id, so a falls back to 10 and b takes the new 30.
    Configure(R"({"shop": {"b": 30}})");
    Relaunch();
    EXPECT_EQ(AAndB(), std::pair(10, 30));
    EXPECT_EQ(Stored("lastCounterPatch.json"), std::nullopt);
    EXPECT_EQ(engine::Preferences().GetString("Core_LastPatchId"), "");
}

TEST_F(ConfigTest, ADamagedStoredPatchIsDroppedAndCanComeAgain) {
    // The last text lacks just its final brace. Reading it leniently would give a the value 1
    // instead of the shipped 10.
    for (const std::string damage : {"{\"shop\": {oops", "", R"({"shop": {"a": 1})"}) {
        ApplyPatch(R"({"shop": {"a": 11}})", true);
        // From the second round on, this shows that dropping a patch also forgets its id.
        // Otherwise the same patch would count as already applied and be skipped.
        EXPECT_EQ(Shop()->a, 11);
        Overwrite("lastPatch.json", damage);
        // Removes the id in the first round, so the damage is found both with and without one.
        if (damage.ends_with("oops")) engine::Preferences().DeleteKey("Core_LastPatchId");
        Relaunch();
        EXPECT_TRUE(Core::IsInitialized());
        EXPECT_EQ(Shop()->a, 10);
        EXPECT_EQ(Stored("lastPatch.json"), std::nullopt);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was dropped")));
    }
}

TEST_F(ConfigTest, WithoutASoundCounterPatchNothingChanges) {
    ApplyPatch(R"({"shop": {"a": 11}})", true);
    for (const std::string damage : {"", "{oops"}) {
        Overwrite("lastCounterPatch.json", damage);
        Relaunch();
        ApplyPatch(R"({"shop": {"b": 21}})", true);
        // The stored patch itself is sound and gives a its 11. Without a readable counter it
        // cannot be undone, so the new patch is refused and b stays 20.
        EXPECT_EQ(AAndB(), std::pair(11, 20));
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

TEST_F(ConfigTest, APatchThatDoesNotParseIsNeitherAppliedNorStored) {
    // The second text is refused for naming "a" twice in one object.
    for (const std::string text : {"not json", R"({"shop": {"a": 1, "a": 2}})"}) ApplyPatch(text, true);
    EXPECT_THAT(TakeErrors(),
                AllOf(SizeIs(2), Each(StartsWith("Unable to apply patch. Invalid json format."))));
    EXPECT_EQ(Shop()->a, 10);
    EXPECT_EQ(Stored("lastPatch.json"), std::nullopt);
}

TEST_F(ConfigTest, APatchThatCouldNotBeStoredIsNotTakenForStored) {
    for (const std::string file : {"lastCounterPatch.json", "lastPatch.json"}) {
        ApplyPatch(R"({"shop": {"a": 11}})", true);
        auto& faults = base::Static<engine::WriteFaults>();
        faults.inject = [file](engine::WriteStep, const std::string& path) {
            // Zero lets a write through, so just the file of this round fails.
            return path.ends_with(file) ? ENOSPC : 0;
        };
        ApplyPatch(R"({"shop": {"a": 12}})", true);
        // The patch takes effect in memory although saving it failed. After the relaunch the
        // earlier one, with 11, is back.
        EXPECT_EQ(Shop()->a, 12);
        EXPECT_THAT(TakeErrors(), ElementsAre("Could not save patch on the disk because of I/O Exception"));

        Relaunch();
        EXPECT_EQ(Shop()->a, 11);
        // Must be applied anew. If the failed attempt had left its id behind, this patch would be
        // skipped as a repeat.
        ApplyPatch(R"({"shop": {"a": 12}})", true);
        EXPECT_EQ(Shop()->a, 12);
    }
}

TEST_F(ConfigTest, NullLeavesNoObjectMissing) {
    const auto shop = Shop();
    ApplyPatch(
        R"({"shop": {"a": null, "motto": "NULL", "limits": null, "slots": null, "bands": {"0": null, "2": {"low": 5}}}})",
        false);
    // A null number becomes 0, not its default of -1, while null objects are rebuilt from their
    // defaults. Index 2 lies beyond the single shipped band, so the list grows to three and index
    // 1 is filled with a default entry.
    EXPECT_EQ(Json::SerializeToString(*shop),
              R"({"a":0,"b":20,"motto":null,"limits":{"low":1,"high":9},"bands":[{"low":1,"high":2},)"
              R"({"low":1,"high":2},{"low":5,"high":2}],"slots":[],"prices":{"tea":1}})");
}

TEST_F(ConfigTest, WhatDoesNotFitIsSkippedAndTheRestApplied) {
    const auto shop = Shop();
    // Just b, the price of tea and band 0 fit. The index 2000000000 must be refused, since growing
    // the list that far would exhaust memory.
    ApplyPatch(R"({"shop": {"hidden": 0, "b": 21, "slots": [7, 8, 9], "prices": {"tea": 2, "new": 3},
                            "bands": {"-1": {}, "2000000000": {}, "x": 1, "0": {"high": 8}}}})",
               true);
    EXPECT_THAT(std::tie(shop->hidden, shop->b, shop->slots, shop->prices, shop->bands),
                FieldsAre(5, 21, ElementsAre(1, 2), ElementsAre(Pair("tea", 2)),
                          ElementsAre(Pointee(FieldsAre(7, 8)))));
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("Could not find field `hidden`"),
                                                   HasSubstr("Dynamic expansion"), HasSubstr("'-1'"),
                                                   HasSubstr("'2000000000'"), HasSubstr("'x'")));
}

TEST_F(ConfigTest, APatchSwitchesTheExceptionsPolicy) {
    EXPECT_THROW(Exceptions::Throw(base::ArgumentException("strict")), base::ArgumentException);
    ApplyPatch(R"({"diagnostics": {"throwExceptions": false}})", false);
    // With the switch off, Throw logs and returns, so the code after such a call goes on running.
    Exceptions::Throw(base::Error("lenient"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception has not been thrown! Exception: lenient"));

    PropertyTree withoutSwitch;
    Exceptions::Initialize(&withoutSwitch);
    // The text "no" is not a boolean, so it does not turn throwing off.
    ApplyPatch(R"({"diagnostics": {"throwExceptions": "no"}})", false);
    EXPECT_THROW(Exceptions::Throw(base::Error("strict again")), base::Error);
}

}  // namespace
}  // namespace Quorvel::Config
