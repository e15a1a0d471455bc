/*
 * Exercises the game's dialogs as a player would, by clicks and typing, and checks what they
 * change in the money, the save, the sound and the running of time. Much of it concerns answers
 * that come twice, too late or with odd text. Some tests restart the game to see that a choice was
 * really saved, and the rating tests move the clock by days to cross the cooldowns. What a test
 * puts into the save has to be there before the game starts.
 */
#include "base/utf8.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "game/analytics/rate_my_app.h"
#include "game/boxes/cardbox_furniture.h"
#include "game/environment/environment.h"
#include "game/furniture/furniture_manager.h"
#include "game/input/player_input_system.h"
#include "game/interaction/interaction_system.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/dialogs/level_up_window_screen.h"
#include "game/screens/dialogs/rate_my_app_screen.h"
#include "game/screens/dialogs/settings_screen.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/screens_test.h"
#include "game/skins/store_skin_type.h"
#include "game/sound/sound_engine.h"
#include "game/supermarket/supermarket.h"
#include "standins/review_flow/local_review_flow.h"

namespace tests {
namespace {

using namespace game;
using testing::ElementsAre;

class DialogsTest : public ScreensTest {
protected:
    static AcceptOrRejectGenericDialog& Question() { return *Ui().AcceptOrRejectDialog; }
    static const engine::Label& Sign() { return *game::Environment::Instance()->Supermarket->shopNameText; }
    static standins::LocalReviewFlow& Reviews() {
        return StandInFor<standins::LocalReviewFlow, sdk::IReviewFlow>();
    }

    // Leaves the box in the player's hand and the question about selling it open, which is where
    // the callers go on.
    void OfferFurnitureBox() {
        game::Environment::Instance()->SpawnSingleCardbox(&content::TheCatalogue().furniture[0]).Grab(true);
        Player().Perform(ActionType::SELL);
    }

    void StartUnrated() {
        SetSaved(keys::AppRated, false);
        Start();
    }

    // More than a query: when the answer is true the dialog is left open, and the caller has to
    // click it away before asking again.
    static bool AsksForRating() {
        RateMyApp::Instance()->ShowRateMyAppPopup();
        return Ui().RateMyAppScreen->IsVisible();
    }

    void PassDays(double days) { clock->Advance(days * 86'400); }
};

TEST_F(DialogsTest, SellsTheCarriedBoxOnce) {
    StartRich();
    const int price = FurnitureManager::GetSellPrice(content::TheCatalogue().furniture[0]);
    OfferFurnitureBox();
    EXPECT_THAT(Question().messageLabel->Text(),
                testing::HasSubstr(base::Format("75% <color=green>(${0})", price)));
    // The open question has to cover the sell button, or a second offer could be made behind it.
    EXPECT_FALSE(driver::ReachablePoint(*driver::FindAction(ActionType::SELL)));
    DoubleClick(Widget("AcceptButton"));
    // Money earned counts as negative spending. A second sale from the double click would make
    // this twice the price.
    EXPECT_EQ(Spent(), -price);
    EXPECT_FALSE(Question().IsVisible());
}

TEST_F(DialogsTest, DoesNotSellABoxThatHasLeftTheHand) {
    StartRich();
    OfferFurnitureBox();
    // Kept from before the throw, because the hand no longer leads to the box afterwards and the
    // test still has to destroy it.
    const auto box = InteractionSystem::Instance()->GetGrabbedCardbox();
    InteractionSystem::Instance()->ThrowGrabbedObject();
    Player().Click("AcceptButton");
    box->GetNode().DestroyNow();
    // The first click met a box that lay on the floor, this one a box that no longer exists.
    // Neither may pay, and the question stays open until it is declined.
    Player().Click("AcceptButton");
    EXPECT_EQ(Spent(), 0);
    Player().Click("DeclineButton");
    EXPECT_FALSE(Question().IsVisible());
}

TEST_F(DialogsTest, APlainQuestionDoesNotInheritTheLastOnesButtons) {
    Start();
    OfferFurnitureBox();
    // The sell question is still set up at this point. An empty context must replace its button
    // text and its action as well, so the box is still in the hand after the click.
    Question().SetContext({});
    Question().Show();
    EXPECT_EQ(Question().acceptButtonText->Text(), Localized("UI_OK"));
    Player().Click("AcceptButton");
    EXPECT_TRUE(InteractionSystem::Instance()->GetGrabbedCardbox());
}

TEST_F(DialogsTest, LevelUpRevealsTheNewLevelAndOnlyTheRewardsThereAre) {
    Start();
    LevelUpWindowScreen& window = *Ui().LevelUpWindowScreen;
    Ui().ShowLevelUp(3, 0, 5);
    Player().Wait(0.9);
    // The window opens with the old level and switches to the new one later: 3 after 0.9 seconds,
    // 4 by 2.9 seconds.
    EXPECT_EQ(window._levelText->Text(), "3");
    Player().Wait(2);
    EXPECT_EQ(window._levelText->Text(), "4");
    // Of the two rewards, 0 and 5, the empty one keeps its group at scale zero while the other has
    // grown to full size.
    EXPECT_EQ(window._scGroup->LocalScale().x, 0);
    EXPECT_EQ(window._hcGroup->LocalScale().x, 1);
    Player().Click("ClaimButton");
    EXPECT_FALSE(window.IsVisible());
}

TEST_F(DialogsTest, SettingsActAtOnceAndSurviveARestart) {
    Start();
    // Run once right after the clicks and once after a restart; the second time the values can
    // only come from what was saved.
    const auto expectChanged = [] {
        EXPECT_FALSE(SoundEngine::Instance()->HasMusicPlaying());
        EXPECT_FALSE(SoundEngine::Instance()->GetSound());
        EXPECT_TRUE(driver::FindWidget("TurnStick"));
        EXPECT_FALSE(driver::FindWidget("RotationArea"));
        EXPECT_TRUE(Ui().SettingsScreen->LoweRes->IsOn());
        EXPECT_NEAR(PlayerInputSystem::Instance()->InnerRotationFactor(), 1.15, 0.02);
        EXPECT_EQ(Localized("SETTINGS_LANGUAGE"), "Español");
    };
    EXPECT_TRUE(SoundEngine::Instance()->HasMusicPlaying());
    for (const char* control :
         {"SettingsButton", "MusicSwitch", "SoundSwitch", "TwoSticksSwitch", "LowerResolutionSwitch",
          "SensitivitySlider", "PreviousLanguageButton", "ConfirmSettingsButton"}) {
        Player().Click(control);
    }
    expectChanged();
    Restart();
    expectChanged();
}

TEST_F(DialogsTest, EveryFifthTapOnTheSettingsCornerRaisesTheLevel) {
    Start();
    Player().Click("SettingsButton");
    for (int tap = 1; tap <= 10; ++tap) {
        Player().Click("LevelCheat");
        // Whole-number division gives the level: taps 1 to 4 leave it at 0, taps 5 to 9 at 1, and
        // the tenth makes it 2.
        EXPECT_EQ(Save().GetStoreLevel(), tap / 5);
    }
}

TEST_F(DialogsTest, RenamingIsPreviewedCutToThirtyLettersAndKeptOnlyOnOk) {
    Start();
    const std::string oldName = Save().GetShopName();
    const auto edit = [&] {
        Player().Click("RenameButton");
        Player().Click("ShopNameField");
        Player().PressKey(engine::Key::Home);
        Player().Type("<color=red>ääääääääääääääääääääääää");
        // Takes the last colour, which must differ from the starting skin 0 for the checks on
        // cancelling and confirming to mean anything.
        Player().Click(*Ui().ShopCustomizationScreen->colorSelectionPanel->Children().back());
    };
    Player().Click("SettingsButton");
    edit();
    // The tag's 11 characters count towards the thirty, which leaves room for 19 letters. Each of
    // those takes two bytes in UTF-8, so a limit in bytes would cut the name sooner.
    EXPECT_EQ(Sign().Text(), "<color=red>äääääääääääääääääää");
    // A tag in a player's name must show as plain letters and not colour the sign.
    EXPECT_FALSE(Sign().style.rich);
    Player().Click("CancelNameButton");
    EXPECT_EQ(Sign().Text(), oldName);
    EXPECT_EQ(Save().GetStoreSkinIdByType(StoreSkinType::Celling), 0);

    edit();
    Player().Click("ConfirmNameButton");
    EXPECT_EQ(base::CodePointCount(Save().GetShopName()), 30u);
    EXPECT_NE(Save().GetStoreSkinIdByType(StoreSkinType::Celling), 0);
    EXPECT_FALSE(driver::FindWidget("ControlsLesson"));

    Player().Click("RenameButton");
    Ui().ShopCustomizationScreen->storeNameInputField->SetText("");
    Player().Click("ConfirmNameButton");
    EXPECT_TRUE(Ui().ShopCustomizationScreen->IsVisible());
}

TEST_F(DialogsTest, ANameOfOnlySpacesOrInvisibleCharactersIsRefusedAndTheOldOneStays) {
    Start();
    const std::string oldName = Save().GetShopName();
    const engine::TextField& field = *Ui().ShopCustomizationScreen->storeNameInputField;
    Player().Click("SettingsButton");
    Player().Click("RenameButton");
    // Besides plain spaces these hold zero-width, no-break and wide spaces, a soft hyphen, a
    // direction mark and a blank Braille cell. Trimming ordinary spaces would leave most of them
    // standing.
    for (const char* blank :
         {"   ", "\u200B\u200C\u200D", "\u00A0\u2060\uFEFF\u3000", "\u00AD\u202E\u2800 "}) {
        Player().Click("ShopNameField");
        Player().PressKey(engine::Key::End);
        while (!field.Text().empty()) Player().PressKey(engine::Key::Backspace);
        Player().Type(blank);
        // Makes sure that the field took the characters; had it dropped them, the refusal below
        // would only prove that an empty name is refused.
        ASSERT_EQ(field.Text(), blank);
        Player().Click("ConfirmNameButton");
        EXPECT_TRUE(Ui().ShopCustomizationScreen->IsVisible());
        EXPECT_EQ(Save().GetShopName(), oldName);
    }
    Player().Click("CancelNameButton");
    EXPECT_EQ(Sign().Text(), oldName);
    Restart();
    EXPECT_EQ(Save().GetShopName(), oldName);
}

TEST_F(DialogsTest, TheRatingDialogStopsTheGameAndKeepsItsCooldowns) {
    StartUnrated();
    std::vector<std::string> links;
    // Catches the links in a list instead of opening them on the machine that runs the test.
    engine::App().urlOpener = [&](const std::string& url) { links.push_back(url); };
    // The braces look like a placeholder. The name is put into a message that is itself a
    // template, and it must come out unchanged.
    Save().SetShopName("Al's {0}");

    ASSERT_TRUE(AsksForRating());
    EXPECT_EQ(engine::Time().scale, 0);
    EXPECT_THAT(Ui().RateMyAppScreen->RateUsMessage->Text(),
                testing::StartsWith("Al's {0} is coming along nicely.\nAre"));
    Player().Click("NotReallyButton");
    Player().Click("SupportButton");
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_THAT(links, ElementsAre("mailto:support@forecourt.example?subject=Support%20Request&body="));

    // Turning the question down holds it back for five days: 4.9 days are too few, and 0.2 more
    // make 5.1. Choosing to rate later holds it back for a shorter time, which is over after 1.1
    // days.
    PassDays(4.9);
    EXPECT_FALSE(AsksForRating());
    PassDays(0.2);
    ASSERT_TRUE(AsksForRating());
    Player().Click("HavingFunButton");
    Player().Click("RateLaterButton");
    EXPECT_FALSE(AsksForRating());
    PassDays(1.1);
    EXPECT_TRUE(AsksForRating());
}

TEST_F(DialogsTest, OnlyAReviewThatWentThroughEndsTheAsking) {
    StartUnrated();
    // Sets the outcome of both steps of the review and clicks through to it. The two days at the
    // end outlast the short cooldown, so whether the next question appears depends only on how
    // this review went.
    const auto rate = [&](sdk::ReviewError request, sdk::ReviewError launch) {
        Reviews().requestError = request;
        Reviews().launchError = launch;
        ASSERT_TRUE(AsksForRating());
        Player().Click("HavingFunButton");
        Player().Click("RateUsButton");
        PassDays(2);
    };
    using enum sdk::ReviewError;
    rate(StoreNotFound, NoError);
    rate(NoError, LaunchFailed);
    // A failed request and a failed launch are reported with different texts, in the order in
    // which they happened.
    EXPECT_THAT(TakeErrors(), ElementsAre("Rate APP error: StoreNotFound", "Rate APP error 2: LaunchFailed"));
    rate(NoError, NoError);
    EXPECT_FALSE(AsksForRating());
}

}  // namespace
}  // namespace tests
