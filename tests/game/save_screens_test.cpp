/*
 * Starts the whole game over prepared save files and reads from its interface what the player is
 * told when saves fail, are damaged or cannot be read. A typical test writes the four slots,
 * boots, looks at the labels or the dialog, clicks through and then checks that the files are as
 * they should be. Quitting and restarting the runtime stands for closing and reopening the game,
 * with the files carried over. Since a quit can write a save itself, snapshots of the files are
 * taken after it. Expected errors are drained with TakeErrors along the way.
 */
#include <cerrno>
#include <filesystem>
#include <new>
#include <optional>

#include <gmock/gmock.h>

#include "driver/chores_screens.h"
#include "engine/canvas/graphics.h"
#include "engine/localization/localization.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "engine/storage/keep_aside.h"
#include "framework/foundation/core/core.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_slots.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/main_ui_manager.h"
#include "game/support/game_test.h"
#include "game/support/save_files.h"
#include "game/support/unreadable_saves.h"
#include "standins/consent/local_consent_platform.h"

namespace game {
namespace {

using save_slots::GetPath;
using testing::AllOf;
using testing::HasSubstr;

/// What the player is told of saves that failed, on screen.
class SaveScreensTest : public tests::GameTest {
protected:
    /// Active or not.
    static engine::Node& Named(std::string_view name) {
        return *engine::Scene::Current().Find("Interface")->Find(name);
    }
    /// The texts of the node's labels, one after another in hierarchy order.
    static std::string TextOf(engine::Node& node) {
        // Every label adds its text and a closing bar, and nodes without a label add nothing: a
        // label A over a child label B reads as A|B|. The bar lets a test match the end of a label
        // as well as its words.
        const auto label = node.Get<engine::Label>();
        std::string text = label ? label->Text() + "|" : "";
        for (engine::Node* child : node.Children()) text += TextOf(*child);
        return text;
    }
    static MainUIManager& Screens() { return *GameManager::Instance()->MainUIManager(); }
    // A code that no language has leaves the selection as it was, without an error.
    static void SelectLanguage(std::string_view code) {
        const auto& languages = engine::Strings().Languages();
        for (int index = 0; index < std::ssize(languages); ++index) {
            if (languages[index].code == code) engine::Strings().Select(index);
        }
    }
};

TEST_F(SaveScreensTest, TheHudWarnsWhileTheLatestProgressIsNotOnDisk) {
    Start();
    const engine::Node& warning = Named("SaveWarning");
    EXPECT_FALSE(warning.IsActiveInHierarchy());

    // Fails every step of a write to any of the four slots, whose paths share this part, as a full
    // disk would. Returning 0 lets other files, such as the preferences, be written. The hook
    // stays in place until it is set to null below.
    base::Static<engine::WriteFaults>().inject = [](engine::WriteStep, const std::string& path) {
        return path.find("supermarket_save") != std::string::npos ? ENOSPC : 0;
    };
    DataSaver::Instance()->IncreaseDollars(1);
    // The save has already failed inside IncreaseDollars; the frame is for the interface to notice
    // it.
    Player().RunFrames();
    EXPECT_TRUE(warning.IsActiveInHierarchy());
    TakeErrors();
    // Switches language while the warning is up, so its text has to follow without another failed
    // save. English comes last and stays selected for the rest of the test.
    for (const auto& [language, text] :
         {std::pair{"de", "Nicht gespeichert"}, {"es", "Sin guardar"}, {"en", "Not saved"}}) {
        SelectLanguage(language);
        Player().RunFrames();
        EXPECT_THAT(TextOf(Named("SaveWarning")), HasSubstr(text));
    }

    base::Static<engine::WriteFaults>().inject = nullptr;
    DataSaver::Instance()->IncreaseDollars(1);
    Player().RunFrames();
    EXPECT_FALSE(warning.IsActiveInHierarchy());
}

TEST_F(SaveScreensTest, DamagedSavesAreToldOfOnceAndWhereTheirCopiesAre) {
    // The text breaks off after a key, so no slot can be loaded and a new game is the only way on.
    for (int slot = 0; slot < 4; ++slot) engine::WriteFileDurably(GetPath(slot), "{\"PlayerData\":");
    // Takes the first name for a copy of slot 0. That is why the message below lists this slot
    // with -2 and the others with plain .damaged.
    engine::WriteFileDurably(GetPath(0) + ".damaged", "an earlier copy");
    StartAsNewPlayer();
    TakeErrors();
    const AcceptOrRejectGenericDialog& notice = *Screens().AcceptOrRejectDialog;
    ASSERT_TRUE(notice.IsVisible());
    EXPECT_FALSE(Screens().WelcomeScreen->IsVisible());
    EXPECT_EQ(notice.messageLabel->Text(),
              "A new game begins. The damaged saves are kept as supermarket_save.damaged-2, "
              "supermarket_save_1.damaged, supermarket_save_2.damaged, supermarket_save_3.damaged, in " +
                  base::Folders().data);
    EXPECT_TRUE(std::filesystem::exists(GetPath(3) + ".damaged"));

    Player().Click("AcceptButton");
    // Gives the notice time to close and the welcome screen time to come up after it.
    Player().RunFrames(30);
    EXPECT_FALSE(notice.IsVisible());
    EXPECT_TRUE(Screens().WelcomeScreen->IsVisible());
    GameManager::Instance()->CofirmWelcomeMessage();

    // The first start put a sound save in place of the damaged ones, so the second has nothing
    // left to tell.
    Restart();
    EXPECT_FALSE(Screens().AcceptOrRejectDialog->IsVisible());
}

TEST_F(SaveScreensTest, ADamagedSaveThatCannotBeMovedAsideIsNamedAndNeverSavedOver) {
    for (int slot = 0; slot < 4; ++slot) engine::WriteFileDurably(GetPath(slot), "{}");
    // Uses up every name that a copy of slot 1 could take: .damaged, then .damaged-2 and so on up
    // to the limit. Slot 1 therefore has to stay where it is.
    for (int copy = 1; copy <= engine::MostCopiesAside; ++copy)
        engine::WriteFileDurably(GetPath(1) + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : ""), "");
    StartAsNewPlayer();
    TakeErrors();
    EXPECT_THAT(
        Screens().AcceptOrRejectDialog->messageLabel->Text(),
        HasSubstr("supermarket_save_3.damaged, in " + base::Folders().data +
                  "\nThese damaged saves could not be moved aside, so they are left as they are and never "
                  "saved over: supermarket_save_1"));
    Player().Click("AcceptButton");
    // Four saves are enough for the turn to come round to slot 1. It has to be skipped without
    // leaving a save pending, and its text has to be the same afterwards.
    for (int save = 0; save < 4; ++save) DataSaver::Instance()->IncreaseDollars(1);
    EXPECT_FALSE(DataSaver::Instance()->IsSavePending());
    EXPECT_EQ(engine::ReadFile(GetPath(1)), "{}");
}

TEST_F(SaveScreensTest, SavesThatCannotBeReadStopTheStartWithTheReasonOnScreen) {
    for (int slot = 0; slot < 4; ++slot) engine::WriteFileDurably(GetPath(slot), "{}");
    {
        // Takes away the right to read slot 1 until the end of this block. The other slots are
        // readable but damaged, yet no new game may begin, because the slot that cannot be read
        // may hold the player's progress.
        const tests::UnreadableSlots others(folder, {1});
        BootOnly();
        Player().RunFrames(10);
    }
    TakeErrors();
    engine::Node& problem = Named("SaveProblem");
    EXPECT_TRUE(problem.IsActiveInHierarchy());
    EXPECT_THAT(
        TextOf(problem),
        AllOf(HasSubstr("Your saved game cannot be read"), HasSubstr(GetPath(1) + ": Permission denied"),
              HasSubstr("Let this user read the save files in " + base::Folders().data)));
    EXPECT_FALSE(DataSaver::Instance()->IsDataLoaded());
    EXPECT_FALSE(Core::IsInitialized() || Core::IsInitializing()) << "No service starts behind the refusal.";
    EXPECT_FALSE(Screens().WelcomeScreen->IsVisible());
    // Slot 0 is damaged and would be moved aside for a new game; a refused start leaves even that
    // undone.
    EXPECT_EQ(engine::ReadFile(GetPath(0)), "{}");

    Player().Click("QuitButton");
    EXPECT_TRUE(engine::App().IsQuitRequested());
}

TEST_F(SaveScreensTest, MemoryThatRunsOutWhileTheWorldComesUpRefusesTheStartAndChangesNoSave) {
    Start();
    engine::App().NotifyQuit();
    RestartRuntime();
    // Taken after the quit, which may itself write a save, so that any later difference comes from
    // the refused start.
    const auto before = tests::SlotFiles();
    // Throws from a listener while the game manager comes up, which has the same effect as an
    // allocation that fails there.
    GameManager::Initialized().Subscribe(nullptr, [] { throw std::bad_alloc(); });
    BootOnly();
    Player().RunFrames(30);

    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("not enough memory for it. Nothing was changed")));
    EXPECT_TRUE(Named("SaveProblem").IsActiveInHierarchy());
    EXPECT_THAT(TextOf(Named("SaveProblem")), HasSubstr("there was not enough memory for it"));
    EXPECT_FALSE(DataSaver::Instance()->IsDataLoaded());
    Player().Click("QuitButton");
    EXPECT_TRUE(engine::App().IsQuitRequested());
    // Quits once more before comparing: a world that came up halfway must not be saved over the
    // real progress on the way out.
    engine::App().NotifyQuit();
    EXPECT_EQ(tests::SlotFiles(), before);
}

TEST_F(SaveScreensTest, TwoSavesThatCannotBeReadAreNamedALineEach) {
    for (int slot = 0; slot < 4; ++slot) engine::WriteFileDurably(GetPath(slot), "{}");
    {
        const tests::UnreadableSlots others(folder, {1, 3});
        BootOnly();
        Player().RunFrames(10);
    }
    TakeErrors();
    // The bar that TextOf puts after a label directly follows the second line, so the match also
    // shows that the label ends there and names no third slot.
    EXPECT_THAT(TextOf(Named("SaveProblem")),
                HasSubstr("Cannot read " + GetPath(1) + ": Permission denied\nCannot read " + GetPath(3) +
                          ": Permission denied|"));
}

TEST_F(SaveScreensTest, PreferencesThatCannotBeReadStopTheStartAsUnreadableSavesDo) {
    const std::string preferences = base::Folders().data + "/preferences.json";
    Start();
    engine::App().NotifyQuit();
    RestartRuntime();
    const auto before = engine::ReadFile(preferences);
    // Would bring up the consent dialog if the services started, which gives the check for its
    // absence below something to catch.
    consentAnswer = standins::ConsentAnswer::Ask;
    {
        const tests::UnreadableSlots others(folder, std::vector{preferences});
        BootOnly();
        Player().RunFrames(10);
        EXPECT_FALSE(driver::FindWidget("ConsentDialog"));
        EXPECT_FALSE(Core::IsInitialized() || Core::IsInitializing())
            << "No service starts behind the refusal.";
        EXPECT_THAT(
            TextOf(Named("SaveProblem")),
            AllOf(HasSubstr(preferences + ": Permission denied"), HasSubstr("Your settings cannot be read"),
                  HasSubstr("Let this user read the preferences in " + base::Folders().data)));
        EXPECT_TRUE(DataSaver::RefusedLoad());
        EXPECT_FALSE(DataSaver::Instance()->IsDataLoaded());
        // Quits and restarts while the preferences are still unreadable, so the comparison after
        // the block also covers whatever the quit might write to them.
        engine::App().NotifyQuit();
        RestartRuntime();
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(preferences + ": Permission denied")));
    EXPECT_EQ(engine::ReadFile(preferences), before);
    EXPECT_FALSE(std::filesystem::exists(preferences + ".damaged"));
}

TEST_F(SaveScreensTest, ANewerSaveThatCannotBeReadIsToldOfOnceInEachLanguage) {
    Start();
    for (int save = 0; save < 3; ++save) DataSaver::Instance()->IncreaseDollars(1);
    const int newest = save_slots::GetLastSaveIndex();
    // Quits, restarts and starts again with the slot unreadable. The right to read comes back when
    // the lambda returns, so the next round can touch the file and quit normally.
    const auto startWithNewestUnreadable = [&](bool stillNewest) {
        engine::App().NotifyQuit();
        RestartRuntime();
        // The save written at each quit would outrank it otherwise.
        if (stillNewest)
            std::filesystem::last_write_time(GetPath(newest), std::filesystem::file_time_type::clock::now());
        const tests::UnreadableSlots others(folder, {newest});
        Start();
    };
    const std::pair<const char*, const char*> titles[] = {{"de", "Ein Spielstand lässt sich nicht lesen"},
                                                          {"es", "No se puede leer una partida"},
                                                          {"en", "A save could not be read"}};
    for (const auto& [language, title] : titles) {
        SCOPED_TRACE(language);
        SelectLanguage(language);
        startWithNewestUnreadable(true);
        TakeErrors();
        const AcceptOrRejectGenericDialog& notice = *Screens().AcceptOrRejectDialog;
        ASSERT_TRUE(notice.IsVisible());
        EXPECT_EQ(notice.titleLabel->Text(), title);
        EXPECT_THAT(notice.messageLabel->Text(),
                    HasSubstr("Cannot read " + GetPath(newest) + ": Permission denied"));
    }
    Player().Click("AcceptButton");
    DataSaver::Instance()->IncreaseDollars(1);
    // The notice has been accepted and the file keeps its time, so there is nothing new to tell.
    // In the loop above nobody accepted it, which is why it came up in every language.
    startWithNewestUnreadable(false);
    TakeErrors();
    EXPECT_FALSE(Screens().AcceptOrRejectDialog->IsVisible());
}

TEST_F(SaveScreensTest, ASaveThatCannotBeReadIsToldUntilThePlayerHasSeenItAndAgainForANewReason) {
    Start();
    for (int save = 0; save < 4; ++save) DataSaver::Instance()->IncreaseDollars(1);
    // The slot after the last one written, with 3 wrapping round to 0, is the next in turn.
    const int oldest = (save_slots::GetLastSaveIndex() + 1) % 4;
    engine::App().NotifyQuit();
    RestartRuntime();
    // A link's own file stays the same whatever becomes of the file it leads to.
    const std::string elsewhere = folder + "/elsewhere";
    std::filesystem::rename(GetPath(oldest), elsewhere);
    std::filesystem::create_symlink(elsewhere, GetPath(oldest));
    // Looks the dialog up afresh on every call, because each restart builds a new interface and a
    // kept pointer would refer to the old one.
    const auto notice = [&] { return Screens().AcceptOrRejectDialog; };
    {
        const tests::UnreadableSlots others(folder, std::vector{elsewhere});
        BootOnly();
        // Stops as soon as the data is in, before the player can have seen a notice. The quit that
        // follows must not count the notice as told.
        Player().WaitUntil("the load", [] { return DataSaver::Instance()->IsDataLoaded(); }, 1);
        ASSERT_TRUE(GameManager::Instance()->ShouldStart());
        engine::App().NotifyQuit();
        RestartRuntime();
        Start();
        TakeErrors();
        ASSERT_TRUE(notice()->IsVisible()) << "The quit during the load lost the notice.";
        EXPECT_THAT(notice()->messageLabel->Text(), HasSubstr(GetPath(oldest) + ": Permission denied"));
        Player().Click("AcceptButton");
        engine::App().NotifyQuit();
        RestartRuntime();
        Start();
        TakeErrors();
        EXPECT_FALSE(notice()->IsVisible()) << "It was told again, though the player has seen it.";
        engine::App().NotifyQuit();
        RestartRuntime();
    }
    // One byte over the limit turns the reason from a denied permission into a size. The link in
    // the slot has not changed, so the notice can return only if the reason is remembered along
    // with the file.
    std::filesystem::resize_file(elsewhere, engine::MaxReadBytes + 1);
    Start();
    TakeErrors();
    ASSERT_TRUE(notice()->IsVisible()) << "The new reason was not told.";
    EXPECT_THAT(notice()->messageLabel->Text(), HasSubstr(GetPath(oldest) + ": it is larger than"));
}

}  // namespace
}  // namespace game
