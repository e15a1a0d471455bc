/*
 * Follows a new player through the welcome screen, the naming of the shop and the controls lesson,
 * and restarts the game at each stage. Quitting on the welcome screen brings it back; quitting at
 * a later stage skips the dialogs already reached and goes on to the first tutorial lesson. The
 * last tests cover the name field itself: the Enter key, the preselected name, and pasting.
 * `StartNew` comes first in every test because the saved values must be in place before the game
 * starts.
 */
#include "driver/chores_screens.h"
#include "engine/canvas/controls.h"
#include "engine/platform/application.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/screens_test.h"
#include "game/tutorial/controls_tutorial_screen.h"
#include "game/tutorial/tutorial_message_screen.h"

namespace tests {
namespace {

using namespace game;

/// A new player who quits before the first lesson.
class OpeningTest : public ScreensTest {
protected:
    void StartNew() {
        SetSaved(keys::GameRuns, 0);
        SetSaved(keys::TutorialStep, 0);
        Start();
    }
    void ExpectTheFirstLessonSoon() {
        // The lesson does not have to be there on the first frame after a restart, so it gets a
        // second to appear.
        Player().Wait(1);
        EXPECT_TRUE(Ui().TutorialScreen->IsVisible());
        EXPECT_EQ(Ui().TutorialScreen->TutorialContent->Text(), Localized("TUTORIAL_1"));
    }
};

TEST_F(OpeningTest, QuittingOnTheWelcomeScreenWelcomesAgain) {
    StartNew();
    ASSERT_TRUE(Ui().WelcomeScreen->IsVisible());
    Restart();
    EXPECT_TRUE(Ui().WelcomeScreen->IsVisible());
    EXPECT_FALSE(Ui().TutorialScreen->IsVisible());
}

TEST_F(OpeningTest, QuittingWhileNamingTheShopGoesOnWithTheTutorial) {
    StartNew();
    Player().Click("StartButton");
    ASSERT_TRUE(Ui().ShopCustomizationScreen->IsVisible());
    // The naming dialog is open but nothing has been confirmed. It still must not return, since
    // leaving the welcome screen already counts as progress.
    Restart();
    EXPECT_FALSE(Ui().ShopCustomizationScreen->IsVisible());
    ExpectTheFirstLessonSoon();
}

TEST_F(OpeningTest, QuittingDuringTheControlsLessonGoesOnWithTheTutorial) {
    StartNew();
    driver::NameTheShop(Player(), "Pit Stop");
    ASSERT_TRUE(Ui().ControlsTutorialScreen->IsVisible());
    Restart();
    // The name has to be saved when it is confirmed, because the restart comes before the controls
    // lesson is finished.
    EXPECT_EQ(Save().GetShopName(), "Pit Stop");
    EXPECT_FALSE(Ui().ControlsTutorialScreen->IsVisible());
    ExpectTheFirstLessonSoon();
}

TEST_F(OpeningTest, EnterStartsTheGameAndTakesTheTypedName) {
    StartNew();
    Player().PressKey(engine::Key::Enter);
    ASSERT_TRUE(Ui().ShopCustomizationScreen->IsVisible());
    // The Enter that opened the dialog neither takes the offered name nor leaves the field.
    Player().Type("Pit Stop");
    EXPECT_EQ(Ui().ShopCustomizationScreen->storeNameInputField->Text(), "Pit Stop");
    Player().PressKey(engine::Key::Enter);
    EXPECT_EQ(Save().GetShopName(), "Pit Stop");
    EXPECT_FALSE(Ui().ShopCustomizationScreen->IsVisible());
    EXPECT_TRUE(Ui().ControlsTutorialScreen->IsVisible());
}

TEST_F(OpeningTest, TheOfferedNameIsSelectedSoThatTypingOrPastingReplacesIt) {
    StartNew();
    Player().Click("StartButton");
    const engine::TextField& field = *Ui().ShopCustomizationScreen->storeNameInputField;
    Player().Type("Zed");
    EXPECT_EQ(field.Text(), "Zed");
    // Moves the caret in front of the d and drops any selection. Without the select-all that
    // follows, typing would give "ZePit Stopd".
    Player().PressKey(engine::Key::Left);
    engine::Input().Push(engine::EditInput{engine::EditCommand::SelectAll});
    Player().Type("Pit Stop");
    EXPECT_EQ(field.Text(), "Pit Stop");

    // The clipboard holds 20 + 1 + 20 = 41 characters with a line break in the middle, more than
    // the field accepts.
    engine::App().SetClipboard(std::string(20, 'x') + "\n" + std::string(20, 'y'));
    // Shift and Home select from the caret at the end back to the start, so the paste replaces
    // "Pit Stop" instead of following it.
    engine::Input().Push(engine::KeyInput{engine::Key::Home, true, {.shift = true}});
    engine::Input().Push(engine::EditInput{engine::EditCommand::Paste});
    Player().RunFrames();
    Player().Click("ConfirmNameButton");
    // The line break becomes a space and the text is cut at 30 characters: 20 + 1 + 9.
    EXPECT_EQ(Save().GetShopName(), std::string(20, 'x') + " " + std::string(9, 'y'));
}

}  // namespace
}  // namespace tests
