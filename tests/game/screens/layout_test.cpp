/*
 * Checks the interface as a whole: dialogs block what lies beneath them, texts follow the chosen
 * language, and labels are large enough for their words. The tests find screens by node name under
 * the main interface and walk the labels below them. Language is switched either through the
 * settings button or directly on the string table, and texts are read or measured after the
 * switch. A renamed node or a reordered language list therefore affects these tests.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas.h"
#include "engine/localization/localization.h"
#include "engine/platform/application.h"
#include "game/ads/rewarded_type.h"
#include "game/cars/help_types.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/cart_entry.h"
#include "game/screens/dialogs/rate_my_app_screen.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/screens_test.h"
#include "game/tutorial/player_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_message_screen.h"
#include "game/utility/utils.h"
#include "standins/mediation/ad_cards.h"

namespace tests {
namespace {

using namespace game;

class InterfaceLayoutTest : public ScreensTest {
protected:
    static void ExpectTextsToFit(engine::Node& root) {
        // Goes through all labels below the node and prints the text of each one that does not
        // fit, so one run reports them all.
        for (const auto& label : root.GetAllInChildren<engine::Label>()) {
            EXPECT_TRUE(label->Fits()) << label->Text();
        }
    }
};

TEST_F(InterfaceLayoutTest, EveryDialogKeepsTapsFromTheHudAndTheWorld) {
    Start();
    // Parks the pointer in a corner away from the widgets. Otherwise the check after `Hide` could
    // find it over a button and take that for a dialog still blocking.
    Player().MovePointer({2, 2});
    for (const char* name :
         {"Welcome", "Settings", "Customization", "LevelUp", "Rating", "Question", "DayEnd"}) {
        engine::View& view = *Ui().GetNode().Find(name)->Get<engine::View>();
        view.Show();
        Player().RunFrames();
        EXPECT_FALSE(driver::ReachablePoint(Widget("SettingsButton"))) << name;
        EXPECT_TRUE(Utils::IsInputOverUI()) << name;
        view.Hide();
        // No frame runs after `Hide`, so a dialog must stop catching input immediately.
        EXPECT_FALSE(Utils::IsInputOverUI()) << name;
    }
}

TEST_F(InterfaceLayoutTest, TheHudFollowsTheLanguageAtOnce) {
    SetSaved(keys::TutorialStep, 0);
    Start();
    const InteractionSystem& hands = *InteractionSystem::Instance();
    Ui().ShowAvailableActions(ActionList{hands.GetAction(ActionType::OPEN)});
    // The second list replaces the first. After the language change the label must show the
    // translated THROW, so the refresh has to work from the latest list.
    Ui().ShowAvailableActions(ActionList{hands.GetAction(ActionType::THROW)});
    Player().Click("SettingsButton");
    // This text is passed in ready made and has no translation to switch to. It must be gone after
    // the language change, not left in the old language.
    Ui().ShowInteractionInfo("stale", "", false);
    Player().Click("NextLanguageButton");

    std::vector<std::string> shown;
    for (const auto& label : Ui().GetNode().GetAllInChildren<engine::Label>()) {
        // Hidden screens keep labels too, so only those on show are collected.
        if (engine::IsOnShow(label->GetNode())) shown.push_back(label->Text());
    }
    // `Localized` runs after the switch and returns the new language's text, while the literal
    // words prove that this language is really German.
    EXPECT_THAT(shown, testing::IsSupersetOf<std::string>(
                           {"Einstellungen", "Deutsch", "MONTAG", "Ladenstufe 1", Localized("TUTORIAL_1"),
                            Localized(hands.GetAction(ActionType::THROW)->actionName)}));
    EXPECT_THAT(shown, testing::Not(testing::Contains("stale")));
}

TEST_F(InterfaceLayoutTest, EveryTextFitsInEveryLanguage) {
    StartRich();
    // W is among the widest letters, and 30 characters is the length at which the name field cuts
    // a pasted name, so this is close to the widest name a player can enter.
    Save().SetShopName(std::string(30, 'W'));
    const CartEntry order(&content::TheCatalogue().products[0], 1);
    for (int language = 0; language < std::ssize(engine::Strings().Languages()); ++language) {
        engine::Strings().Select(language);
        Ui().UpdateNextDelivery(&order);
        Ui().ShowClientNeedHelpInfo(HelpTypes::WithWashing);
        Ui().ShowLevelUp(14, 400, 10);
        Ui().RateMyAppScreen->Show();
        // Both follow-up panels are switched on together so that the labels of each are measured
        // in the same pass.
        Ui().RateMyAppScreen->HelpUsImproveScreen->SetActive(true);
        Ui().RateMyAppScreen->AwesomeScreen->SetActive(true);
        Game().OnRewardedFailed(RewardedType::SPEED_UP_DEILIVERY);
        for (const char* name : {"Hud", "Counters", "HelpBanner", "ControlsLesson", "Welcome", "Settings",
                                 "Customization", "LevelUp", "Rating", "Question"}) {
            engine::Node& screen = *Ui().GetNode().Find(name);
            // Some of the named nodes carry no `View` and are measured as they are. The others are
            // shown without their opening animation, and the frame that follows lets the layout
            // settle before measuring.
            if (const auto view = screen.Get<engine::View>()) view->InstantShow();
            Player().RunFrames();
            ExpectTextsToFit(screen);
        }
        for (const auto& step : TutorialManager::Instance()->PlayerObjectives) {
            // The description is fetched anew for each language, after the selection at the top of
            // the loop.
            Ui().ShowTutorialMessage(Localized("TUTORIAL_OBJECTIVE"), step->GetDesctiption());
            ExpectTextsToFit(Ui().TutorialScreen->GetNode());
        }
    }
}

TEST_F(InterfaceLayoutTest, TheAdvertisementsFrameSpeaksThePlayersLanguage) {
    Start();
    // The numbers are positions in the language list: 1 must be German and 2 Spanish.
    const std::vector<std::pair<int, std::vector<std::string>>> languages = {
        {1, {"Werbung", "Mehr erfahren"}}, {2, {"Anuncio", "Más información"}}};
    for (const auto& [language, words] : languages) {
        engine::Strings().Select(language);
        standins::ShowFullscreenCard({.closed = [] {}});
        Player().RunFrames();
        std::vector<std::string> shown;
        for (const auto& label : driver::FindWidget("FullscreenAd")->GetAllInChildren<engine::Label>())
            shown.push_back(label->Text());
        EXPECT_THAT(shown, testing::IsSupersetOf(words));
        // Closes this card before the next one opens, so the next search by name cannot meet the
        // old one.
        Player().Click("AdCloseButton");
    }
}

}  // namespace
}  // namespace tests
