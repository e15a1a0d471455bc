/*
 * Presses the buttons of the tester overlay's pages and checks what they do to the game. The first
 * fixture holds two pages, finds a button by its text, and looks for the effect in the save, on
 * the screens, in the ads manager or in the log. The second creates all registered pages, works
 * their controls against a loopback server, restarts the framework and does it all again.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/document/widgets.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/foldout_factory.h"
#include "framework/foundation/utility/reflection_utility.h"
#include "framework/tester_overlay/factory_maker.h"
#include "framework/tester_overlay/pages/cleanup_foldout.h"
#include "framework/tester_overlay/pages/version_checker.h"
#include "game/ads/gadsme_manager.h"
#include "game/analytics/rate_my_app.h"
#include "game/debug/gadsme_foldout.h"
#include "game/debug/simple_cheats_foldout.h"
#include "game/save/save_slots.h"
#include "game/screens/dialogs/rate_my_app_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/support/shop_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

namespace doc = engine::document;
using namespace Quorvel::VazezaDID;
using testing::ElementsAre;
using testing::HasSubstr;

// The pages are built with the fixture, before a test calls Start, so filling them must not need a
// running game. The buttons look for their instances only when pressed.
class DebugPagesTest : public tests::ShopTest {
protected:
    /// The page filled by the overlay's own factory, and opened.
    std::shared_ptr<Foldouts::FoldoutFactory> Open(IVazezaDIDFoldout& page) {
        auto factory = Foldouts::FoldoutFactory::Create(page);
        page.FillContent(*factory);
        factory->SetIsExpanded(true);
        return factory;
    }

    // The cheats page is searched first and the first exact match wins, so a text found on both
    // pages would reach only that one. A missing button is a non-fatal failure: the test goes on,
    // and later checks may fail because of it.
    void Press(const std::string& text) {
        for (const auto& button : cheats->Content()->FindAll<doc::Button>()) {
            if (button->Text() == text) return button->Click();
        }
        for (const auto& button : gadsme->Content()->FindAll<doc::Button>()) {
            if (button->Text() == text) return button->Click();
        }
        ADD_FAILURE() << "No button " << text;
    }

    // Looks only at whether a file exists for slots 0 to 3, not at what is in it.
    static bool AnySlotWritten() {
        for (int slot = 0; slot < 4; ++slot) {
            if (std::filesystem::exists(save_slots::GetPath(slot))) return true;
        }
        return false;
    }

    // The pages must stay declared before the two factories: members are initialised in this
    // order, and Open uses the pages.
    Orlix::SimpleCheatsFoldout cheatsPage;
    Orlix::GadsmeFoldout gadsmePage;
    std::shared_ptr<Foldouts::FoldoutFactory> cheats = Open(cheatsPage);
    std::shared_ptr<Foldouts::FoldoutFactory> gadsme = Open(gadsmePage);
};

TEST_F(DebugPagesTest, CheatsChangeTheBooksAndNeverGoBelowZero) {
    Start();
    // Brings the money to exactly 3000, whatever the game started with, so that taking 5000 would
    // leave -2000 if it were not held at zero.
    Save().IncreaseDollars(3000 - Save().GetDollars());
    Press("Remove Cash (5K)");
    EXPECT_EQ(Save().GetDollars(), 0);
    const int premium = Save().GetPremium();
    const int level = Save().GetStoreLevel();
    Press("Set Max Stats");
    // The experience may reach the next level, whose reward comes on top.
    EXPECT_GE(Save().GetDollars(), 999999);
    EXPECT_GE(Save().GetPremium(), premium + 99999);
    EXPECT_LE(Save().GetStoreLevel(), level + 1);
    // Read again, since the maximum stats and a possible level reward have changed the premium
    // money since the first reading.
    const int before = Save().GetPremium();
    Press("Remove Energy (100)");
    EXPECT_EQ(Save().GetPremium(), before - 100);

    for (const char* time : {"Set Morning", "Set Noon", "Set Afternoon", "Set Night"}) Press(time);
    EXPECT_FALSE(WasLogged("The day has no phase")) << "The day clock knows every time of day";
}

TEST_F(DebugPagesTest, ClearingTheSaveKeepsEveryLaterSaveFromWritingTheOldGame) {
    Start();
    Press("Clear Save Data");
    EXPECT_TRUE(WasLogged("Progress has been cleared. Restart the application"));
    EXPECT_FALSE(AnySlotWritten());

    // Adding money and raising the store level would each give the game a reason to save, and the
    // 40 seconds leave time for the timed save.
    Press("Add Cash (50K)");
    RunSeconds(40);
    Game().HandleStoreLevelIncrease();
    EXPECT_FALSE(AnySlotWritten()) << "Neither the money save nor the timed one writes";

    // The running game still holds its money with the 50K on top. Finding less after the restart
    // shows that none of it came back from a file.
    const float before = Save().GetDollars();
    Restart();
    EXPECT_LT(Save().GetDollars(), before);
}

TEST_F(DebugPagesTest, TheRatingPromptShowsAgainOnlyAfterAReset) {
    Start();
    RateMyAppScreen& prompt = *MainUi().RateMyAppScreen;
    // Clears the rated flag and the time of the last attempt, so the first prompt does not depend
    // on what the save began with.
    Press("Reset RateUs Popup");
    EXPECT_FALSE(Save().GetAppRated());
    EXPECT_EQ(Save().GetLastAppRateAttempt(), base::DateTime{});
    Press("Show RateUs Popup");
    EXPECT_TRUE(prompt.IsVisible());
    prompt.Hide();
    // The first showing counts as an attempt, so this press must leave the prompt hidden until the
    // next reset.
    Press("Show RateUs Popup");
    EXPECT_FALSE(prompt.IsVisible());
    Press("Reset RateUs Popup");
    Press("Show RateUs Popup");
    EXPECT_TRUE(prompt.IsVisible());
}

TEST_F(DebugPagesTest, TheInWorldAdButtonsSwitchThePlacements) {
    Start();
    // Switched off first, so that the last check can pass only if the init button turned the
    // system on again.
    Press("Turn Off");
    Press("Log IsSystemOn");
    EXPECT_TRUE(WasLogged("GadsmeManager.Instance.IsSystemOn: False"));
    Press("Force Init");
    EXPECT_TRUE(GadsmeManager::Instance()->IsSystemOn());
}

// Start is not called here, so none of the managers exist when the buttons are pressed.
TEST_F(DebugPagesTest, AButtonWithoutItsInstanceSaysSoAndDoesNothing) {
    engine::Preferences().SetInt("kept", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"Clear Save Data", "GameManager.Instance is null"},
        {"Add Cash (5K)", "GameManager.Instance is null"},
        {"Set Noon", "GameTimeManager.Instance is null"},
        {"Show RateUs Popup", "RateMyApp.Instance is null"},
        {"Reset RateUs Popup", "DataSaver.Instance is null"},
        {"Turn On", "GadsmeManager.Instance is null"},
    };
    for (const auto& [button, error] : cases) {
        Press(button);
        // Exactly one error is accepted for each press. The errors have to be taken inside the
        // loop, or those of one button would be counted against the next.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << button;
    }
    // The button that clears the save must stop at the missing manager before it touches the
    // stored preferences.
    EXPECT_TRUE(engine::Preferences().HasKey("kept"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Every tester page of every module, each opened and worked control by control, before and after the
/// framework restarts.
class EveryPageTest : public tests::ShopTest {
protected:
    /// Those of the overlay itself and of the game, which must be among them.
    static constexpr std::string_view OurPages[] = {
        "Basic App Info", "Basic Inspector", "Cleanup",       "Core Module Versions",
        "Custom Params",  "Gadsme",          "Simple Cheats", "Time"};
    /// Quitting ends the run, and the restart has a test of its own below.
    static constexpr std::string_view Untouched[] = {"Quit", "Core Reinit"};

    // The reply is set up before the game starts, so that a version report can be answered
    // whenever it is asked for.
    void SetUp() override {
        server.Serve("/api/v2/modules/version-report", {.body = R"({"entries": []})"});
        Start();
    }

    void Poll() override {
        clock->Advance(0.005);
        ShopTest::Poll();
    }

    // Called at the start of each pass, because the restart between them may leave a configuration
    // without this address. The pass counts the requests that reach the loopback server, so they
    // have to go there.
    void UseLocalModuleBackend() {
        Core::Config()
            .GetConfigNode<Quorvel::ModuleInfo::VazezaDID::ModuleVersionReportConfigNode>()
            ->serverUrl = server.Url();
    }

    // A failed ASSERT leaves only this function, not the test that called it.
    void WorkEveryPage() {
        UseLocalModuleBackend();
        const auto pages = Quorvel::Utility::ReflectionUtility::CreateAll<IVazezaDIDFoldout>();
        std::vector<std::string> names;
        for (const auto& page : pages) names.push_back(page->Name());
        // A superset is enough, so a module may add pages of its own without breaking the test.
        ASSERT_THAT(names, testing::IsSupersetOf(OurPages));
        // As the overlay does: through the factory maker that is registered.
        const auto maker = Quorvel::Utility::ReflectionUtility::CreateAll<IFactoryMaker>().at(0);
        for (const auto& page : pages) {
            const auto factory = maker->ForPage(*page);
            page->FillContent(*factory);
            factory->SetIsExpanded(true);
            // Counted before the controls are worked, as the wait below compares with the total.
            // It is 1 after the first pass and 2 after the second; for other pages the wait should
            // hold at once, and an unexpected request makes it fail.
            if (page->Name() == "Core Module Versions") ++reports;
            WorkControls(*factory->Content());
            ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == reports; }));
            // Gives work that the controls left for later frames time to log its errors while they
            // can still be put down to this page.
            RunFrames(10);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << page->Name();
        }
    }

    // Foldouts come first so that the controls inside them exist when they are looked up. Toggles
    // are clicked twice and sliders put back, which runs their handlers and leaves the settings as
    // they were. Buttons come last.
    static void WorkControls(doc::Element& tree) {
        // Two rounds, as a node's foldout lists its children only when first opened.
        for (int round = 0; round < 2; ++round) {
            for (const auto& foldout : tree.FindAll<doc::Foldout>()) foldout->SetValue(true);
        }
        for (const auto& toggle : tree.FindAll<doc::Toggle>()) {
            toggle->Click();
            toggle->Click();
        }
        for (const auto& slider : tree.FindAll<doc::Slider>()) {
            const float start = slider->Value();
            slider->SetValue((slider->LowValue() + slider->HighValue()) / 2);
            slider->SetValue(start);
        }
        for (const auto& button : tree.FindAll<doc::Button>()) {
            if (std::ranges::find(Untouched, button->Text()) == std::end(Untouched)) button->Click();
        }
    }

    tests::LoopbackServer server;
    std::size_t reports = 0;  ///< Version reports asked for so far.
};

TEST_F(EveryPageTest, EveryPageWorksBeforeAndAfterTheFrameworkRestarts) {
    WorkEveryPage();

    // The pass above skips this button by its text, so a separate cleanup page is made just to
    // press it.
    Quorvel::VazezaDID::CleanupFoldout cleanup;
    const auto factory = Foldouts::FoldoutFactory::Create(cleanup);
    cleanup.FillContent(*factory);
    for (const auto& button : factory->Content()->FindAll<doc::Button>()) {
        if (button->Text() == "Core Reinit") button->Click();
    }
    ASSERT_TRUE(RunUntil([] { return Core::IsInitialized(); }));
    RunFrames(10);

    WorkEveryPage();
}

}  // namespace
}  // namespace game
