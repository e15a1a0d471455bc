/*
 * Drives the tester console from logging to disk: messages sent through base::LogInfo reach the
 * overlay's OutputPanel, and the tests read back its history, its filtered list, the rows in view
 * and the log files it records or replays. ConsoleTest boots the framework and offers the readers,
 * and LogFilesTest configures the replay page before that same boot. Pages are filled into a
 * PageProbe, whose controls act on the one shared panel. The panel also takes in messages of the
 * framework itself, so tests that compare contents clear it or mark their own lines with "m ".
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "base/clock.h"
#include "base/log.h"
#include "engine/document/scrolling.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "framework/foundation/tester/register_foldout.h"
#include "framework/support/page_probe.h"
#include "framework/tester_overlay/console/console_foldout.h"
#include "framework/tester_overlay/console/filter_sub_foldout.h"
#include "framework/tester_overlay/console/log_replay_foldout.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/output/output_panel.h"
#include "framework/tester_overlay/overlay_test.h"
#include "framework/tester_overlay/styles.h"

namespace Quorvel::VazezaDID::Output {
namespace {

using namespace testing;
namespace doc = engine::document;

// Splits at '\n' and drops it, so a last line reads the same with or without a line end. A file
// that cannot be opened gives an empty list.
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Boots without opening the overlay. Messages are taken in and filtered while it is closed, so
// only tests that look at rows, foldouts or the status text have to call Open.
class ConsoleTest : public tests::OverlayTest {
protected:
    void SetUp() override { Boot(); }

    OutputPanel& Panel() const { return Overlay().Console(); }

    /// Lines logged after the start, which the panel took.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // ShownList is what the filters leave over, and holds the file's lines during a replay.
        // The history itself is AllMessages.
        for (const ConsoleMessage& message : Panel().ShownList().Items()) {
            // The prefix keeps out what the framework logs on its own, such as notes about a copy.
            if (message.message.starts_with("m ")) texts.push_back(message.message);
        }
        return texts;
    }

    /// What the rows in view show.
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        // The list has rows only for the part in view, so this is a window on ShownList, and
        // frames must run after a change before it is up to date. The cast is unchecked: each
        // child has to be a Label.
        for (const auto& row : Panel().ListView().Children())
            texts.push_back(std::static_pointer_cast<doc::Label>(row)->Text());
        return texts;
    }

    // Looks in the data folder itself and not below it, in no fixed order. Callers that take the
    // first entry assert beforehand that there is exactly one.
    std::vector<std::filesystem::path> LogFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(base::Folders().data)) {
            if (entry.path().extension() == ".log") files.push_back(entry.path());
        }
        return files;
    }
};

TEST_F(ConsoleTest, TheHistoryDropsItsOldestHundredOnlyPastItsLimit) {
    Panel().Clear();
    for (int i = 1; i <= 3100; ++i) base::LogInfo("m {0}", i);
    EXPECT_EQ(Panel().AllMessages().Count(), 3100);
    // One message past the limit triggers the cut: 3101 - 100 = 3001 remain, and "m 101" is now
    // the oldest.
    base::LogInfo("m 3101");
    EXPECT_EQ(Panel().AllMessages().Count(), 3001);
    EXPECT_EQ(Panel().AllMessages()[0].message, "m 101");

    Panel().Clear();
    for (int i = 0; i < 29; ++i) base::LogInfo("m {0}", i);
    // With 29 messages ClearHalf refuses. With 31, numbered 0 to 30, it drops the older 15 and
    // keeps 16, so "m 15" comes first.
    EXPECT_FALSE(Panel().ClearHalf());
    base::LogInfo("m 29");
    base::LogInfo("m 30");
    EXPECT_TRUE(Panel().ClearHalf());
    EXPECT_EQ(Panel().AllMessages().Count(), 16);
    EXPECT_EQ(Panel().AllMessages()[0].message, "m 15");
}

TEST_F(ConsoleTest, ARowShowsItsMessageTrimmedOrZoomedAndNumbered) {
    auto& config = Panel().LineConfig();
    // Built once, before the settings change below: the handler must read the panel's settings
    // anew for each text and not keep a copy.
    const ConsoleLineHandler rows(config);
    const std::string long301(301, 'x');
    const ConsoleMessage message{.message = long301, .sequenceNumber = 1};
    EXPECT_EQ(rows.TextOf({.message = std::string(300, 'x')}), std::string(300, 'x'));
    // 301 characters pass the limit of 300 by one, so the last is cut and the note is added.
    // Exactly 300 stay as they are.
    EXPECT_EQ(rows.TextOf(message), std::string(300, 'x') + " (log trimmed)");
    // Zero is a real limit that cuts the whole text, while a negative length turns trimming off.
    config.maxMessageLen = 0;
    EXPECT_EQ(rows.TextOf(message), " (log trimmed)");
    config.maxMessageLen = -1;
    EXPECT_EQ(rows.TextOf(message), long301);
    // Zoom shows a window into the message that starts after its first 20 characters. "short" ends
    // before that, which leaves the brackets empty, and of the 24 characters below only "KLMN"
    // falls inside.
    config.useMessageZoom = true;
    EXPECT_EQ(rows.TextOf({.message = "short"}), "〖   〗");
    EXPECT_EQ(rows.TextOf({.message = "0123456789abcdefghijKLMN"}), "〖  KLMN 〗");
    // The number is the message's own sequenceNumber, not its place among the rows, so a filter
    // does not renumber the lines.
    config.lineNumbers = true;
    config.useMessageZoom = false;
    EXPECT_EQ(rows.TextOf({.message = "text", .sequenceNumber = 1}), "1 text");

    EXPECT_EQ(rows.GetColor({.type = base::LogType::Warning}), VazezaDID::Styles::UIStyles::warningColor);
    EXPECT_EQ(rows.GetColor({.type = base::LogType::Assert}), VazezaDID::Styles::UIStyles::normalColor);
}

TEST_F(ConsoleTest, TextFiltersIncludeOrExcludeAndMayIgnoreCase) {
    Panel().Clear();
    for (const char* text : {"m ads ready", "m net down", "m Error here", "m quiet"}) base::LogInfo(text);
    // The words are alternatives. One match is enough to show a line, and with the flag set to
    // true one match is enough to drop it.
    Panel().SetFilters({"ads", "net"}, false);
    EXPECT_THAT(Shown(), ElementsAre("m ads ready", "m net down"));
    Panel().SetFilters({"ads", "net"}, true);
    EXPECT_THAT(Shown(), ElementsAre("m Error here", "m quiet"));
    // Case counts by default, so "error" misses "m Error here".
    Panel().SetFilters({"error"}, false);
    EXPECT_THAT(Shown(), IsEmpty());
    Panel().LineConfig().caseInsensitive = true;
    // The empty word has to be ignored: as a substring it is found in every text and would let all
    // four lines through.
    Panel().SetFilters({"ERROR", ""}, false);
    EXPECT_THAT(Shown(), ElementsAre("m Error here"));
    // No words means no filter, not an empty list. The hidden lines come back because filtering
    // never takes them out of the history.
    Panel().SetFilters({}, false);
    EXPECT_THAT(Shown(), SizeIs(4));
}

TEST_F(ConsoleTest, CopyPutsTheHistoryOnTheClipboardAndNotesIt) {
    Panel().Clear();
    for (const char* text : {"a", "b", "c"}) base::LogInfo(text);
    Panel().CopyToClipboard();
    // A blank line follows each message, the last one too. The note "copied 3" is logged after the
    // text is put together, so it neither counts nor copies itself.
    EXPECT_EQ(engine::App().Clipboard(), "a\n\nb\n\nc\n\n");
    EXPECT_EQ(Panel().AllMessages().Items().back().message, "copied 3");
}

TEST_F(ConsoleTest, TheListFollowsTheEndOnlyWhileTheOverlayIsOpen) {
    Open();
    Panel().Clear();
    // 200 lines are more than the view holds, so seeing "m 199" without "m 0" proves that the list
    // moved to its end.
    for (int i = 0; i < 200; ++i) base::LogInfo("m {0}", i);
    RunFrames(2);
    EXPECT_THAT(RowTexts(), Contains("m 199"));
    EXPECT_THAT(RowTexts(), Not(Contains("m 0")));

    Overlay().Hide();
    // The panel still takes this line while closed, but the rows stay as they were. They catch up
    // one frame after the next opening.
    base::LogInfo("m while closed");
    RunFrames(2);
    EXPECT_THAT(RowTexts(), Not(Contains("m while closed")));
    Open();
    RunFrames(1);
    EXPECT_THAT(RowTexts(), Contains("m while closed"));
}

TEST_F(ConsoleTest, MoreOpensAndClosesTheConsolePage) {
    Open();
    // Takes the first button of the panel. The check of its text makes a change in their order
    // fail here and not in the clicks that follow.
    const auto more = Panel().GetVisualElement()->FindAll<doc::Button>().front();
    ASSERT_EQ(more->Text(), "More");
    more->Click();
    EXPECT_TRUE(PageFoldout("Console")->Value());
    more->Click();
    EXPECT_FALSE(PageFoldout("Console")->Value());

    // The foldout is looked up at each click, so an empty one must end in a logged error, without
    // an exception leaving Click.
    Panel().SetConsoleFoldout({});
    more->Click();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[VazezaDID:GetConsoleTop] Console Foldout not enabled? Exception ")));
}

TEST_F(ConsoleTest, ThePageFiltersByItsPresetsAndTheTestersText) {
    tests::PageProbe page;
    Foldouts::ConsoleFoldout console;
    console.FillContent(page);
    Panel().Clear();
    for (const char* text : {"m an error", "m errors galore", "m calm"}) base::LogInfo(text);

    const auto& match = *console.TextMatch();
    // Leaves "error" as the one preset that is on. Whether presets filter at all is up to the
    // enable toggle: switching it off at the end brings all three lines back.
    for (const auto& option : match.OptionToggles()) {
        if (option->LabelText() != "error") option->SetValue(false);
    }
    match.EnableToggle()->SetValue(true);
    EXPECT_THAT(Shown(), ElementsAre("m an error", "m errors galore"));

    // Mimics typing letter by letter. Each value replaces the one before, so the filter ends with
    // "errors" beside the preset and without "e" or "er". Entering text also switches the custom
    // toggle on by itself.
    match.CustomField()->SetValue("e");
    match.CustomField()->SetValue("er");
    match.CustomField()->SetValue("err");
    match.CustomField()->SetValue("erro");
    match.CustomField()->SetValue("error");
    match.CustomField()->SetValue("errors");
    EXPECT_TRUE(match.UseCustomToggle()->Value());
    EXPECT_THAT(match.CurrentFilter(), UnorderedElementsAre("error", "errors"));
    EXPECT_THAT(Shown(), ElementsAre("m an error", "m errors galore"));

    page.Click("Exclude (invert)");
    EXPECT_THAT(Shown(), ElementsAre("m calm"));
    // Emptying the field switches the custom toggle off again and takes its word out of the
    // filter.
    match.CustomField()->SetValue("");
    EXPECT_FALSE(match.UseCustomToggle()->Value());
    EXPECT_THAT(match.CurrentFilter(), ElementsAre("error"));
    match.EnableToggle()->SetValue(false);
    EXPECT_THAT(Shown(), SizeIs(3));
    // Text matching and colouring have separate switches, and using the first leaves the second
    // alone.
    EXPECT_FALSE(Panel().LineConfig().enableColorFiltering);
}

TEST_F(ConsoleTest, ARebuiltPageStartsWithInvertAndZoomOff) {
    tests::PageProbe first;
    Foldouts::ConsoleFoldout console;
    console.FillContent(first);
    first.Click("Exclude (invert)");
    Panel().LineConfig().useMessageZoom = true;
    Panel().SetAutoScroll(false);

    // The panel's settings outlive the first page. Filling again resets invert and zoom, while
    // auto scroll keeps the value set above.
    tests::PageProbe second;
    console.FillContent(second);
    EXPECT_FALSE(Panel().LineConfig().invertFilter);
    EXPECT_FALSE(Panel().LineConfig().useMessageZoom);
    EXPECT_FALSE(Panel().AutoScroll());
}

TEST_F(ConsoleTest, TheZoomWindowIsAtLeastTenLong) {
    tests::PageProbe page;
    Foldouts::ConsoleFoldout console;
    console.FillContent(page);
    const auto sliders = page.Content()->FindAll<doc::Slider>();
    ASSERT_EQ(sliders.size(), 2);
    // The window starts at 20 by default, so an end of 25 would make it 5 long. It is raised to 20
    // + 10 = 30, and the slider is corrected along with the setting.
    sliders[1]->SetValue(25);
    EXPECT_EQ(sliders[1]->Value(), 30);
    EXPECT_EQ(Panel().LineConfig().zoomLength, 30);
}

TEST_F(ConsoleTest, ColoursFollowTheFirstPresetThatIsOnAndDimTheRest) {
    tests::PageProbe page;
    Foldouts::ConsoleFoldout console;
    console.FillContent(page);
    const auto& colors = *console.CustomColors();
    colors.EnableToggle()->SetValue(true);
    EXPECT_TRUE(Panel().LineConfig().enableColorFiltering);
    const ConsoleLineHandler rows(Panel().LineConfig());
    EXPECT_EQ(rows.GetColor({.message = "Advertisements ready"}), engine::Color(0.6f, 0.4f, 0.8f, 1));
    // With colour filtering on, the type no longer decides: a message that matches no preset is
    // dimmed even if it is an error.
    EXPECT_EQ(rows.GetColor({.message = "nothing", .type = base::LogType::Error}),
              VazezaDID::Styles::UIStyles::dimColor);
    for (const auto& option : colors.OptionToggles()) option->SetValue(false);
    // With every preset off there is nothing to colour by. Switching the section off and on has
    // this worked out again, and the setting stays false.
    colors.EnableToggle()->SetValue(false);
    colors.EnableToggle()->SetValue(true);
    EXPECT_FALSE(Panel().LineConfig().enableColorFiltering);
}

class LogFilesTest : public ConsoleTest {
protected:
    void SetUp() override {
        // Has to come before ConsoleTest::SetUp, which boots the framework. Without this entry the
        // replay foldout counts as hidden.
        Configure(R"({"VazezaDIDConfigNode": {"enabledStatusConfiguration": {"foldoutStatus": [
            {"foldoutName": "ConsoleLogReplayFoldout", "enabled": true}]}}})");
        ConsoleTest::SetUp();
    }
};

TEST_F(LogFilesTest, SavingCurrentStartsWithTheHistoryAndQuittingClosesTheFile) {
    Open();
    Panel().Clear();
    for (const char* text : {"m one", "m two", "m three"}) base::LogInfo(text);
    tests::PageProbe page;
    // The foldout is a temporary that is gone after this statement, while the page's buttons are
    // clicked later. Their callbacks must therefore not refer to it.
    ConsoleLogReplayFoldout().FillContent(page);
    page.Click("Save current and record");
    EXPECT_THAT(StatusText(),
                MatchesRegex("Wrote 3 messages to Log [0-9-]+ [0-9-]+\\.log, will carry on writing"));
    base::LogInfo("m four");
    // Quitting writes the closing line and ends the recording, so the next message no longer
    // reaches the file.
    engine::App().NotifyQuit();
    base::LogInfo("m after the end");

    const auto files = LogFiles();
    ASSERT_EQ(files.size(), 1);
    // The history stands ahead of the starting line, which thus divides what was saved from what
    // was recorded live.
    EXPECT_THAT(FileLines(files[0].string()), ElementsAre("m one", "m two", "m three", "Started writing log",
                                                          "m four", "Log closed normally"));
}

TEST_F(LogFilesTest, RecordingFromNowOnStopsOnTheButtonWithoutTheClosingLine) {
    tests::PageProbe page;
    ConsoleLogReplayFoldout().FillContent(page);
    page.Click("Record from now on");
    // A stop by hand writes no "Log closed normally", so that line tells a quit from a stop.
    page.Click("Stop and back to live");
    base::LogInfo("m after the stop");
    const auto files = LogFiles();
    ASSERT_EQ(files.size(), 1);
    // A recording without the history is named "Partial", one that begins with it "Log".
    EXPECT_THAT(files[0].filename().string(), StartsWith("Partial "));
    EXPECT_THAT(FileLines(files[0].string()), ElementsAre("Started writing log"));
}

TEST_F(LogFilesTest, StoppingTheOverlayClosesTheRecordingAndItsQuitHook) {
    Panel().StartRecordingLog(false);
    Overlay().Deinitialize();
    EXPECT_FALSE(Panel().IsRecording());
    // The handler is still there after the overlay has stopped, so a hook left on its event would
    // call into a stopped service.
    EXPECT_FALSE(VazezaDIDDocumentHandler::Instance()->onApplicationQuitEvent.HasSubscribers());
}

TEST_F(LogFilesTest, AReplayedFileShowsItsLinesFilteredAndLiveComesBackRefiltered) {
    // The search goes into subfolders: this file lies in one and is still found.
    const std::string path = base::Folders().data + "/nested/Log old.log";
    std::filesystem::create_directories(base::Folders().data + "/nested");
    // Mixes all three line ends, "\r\n", "\n" and a lone "\r", and has none after the last line.
    // Binary mode keeps these bytes as written. "\r\n" must count once, or an empty line would
    // push the last number past 5.
    std::ofstream(path, std::ios::binary) << "m a1\r\nm b2\nm a3\rm b4\nm a5";
    Panel().Clear();
    base::LogInfo("m live a");
    base::LogInfo("m live b");

    tests::PageProbe page;
    ConsoleLogReplayFoldout().FillContent(page);
    EXPECT_THAT(page.Texts(), Contains(HasSubstr("Found 1 *.log files in")));
    page.Click("Log old.log");
    EXPECT_THAT(Shown(), ElementsAre("m a1", "m b2", "m a3", "m b4", "m a5"));
    EXPECT_EQ(Panel().ShownList()[4].sequenceNumber, 5);

    Panel().SetFilters({"a"}, false);
    EXPECT_THAT(Shown(), ElementsAre("m a1", "m a3", "m a5"));
    // Set during the replay, so the live list has to be filtered again on the way back: of its two
    // lines only "m live b" contains a "b".
    Panel().SetFilters({"b"}, false);
    page.Click("Switch to live console");
    EXPECT_THAT(Shown(), ElementsAre("m live b"));

    Panel().OpenFile(base::Folders().data + "/gone.log");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File not found: ")));
    EXPECT_TRUE(Panel().IsLiveFeed());
}

TEST_F(LogFilesTest, AHundredThousandLineFileHoldsOnlyTheRowsInView) {
    const std::string path = base::Folders().data + "/Log big.log";
    {
        std::ofstream file(path);
        for (int i = 1; i <= 100000; ++i) file << "m line " << i << '\n';
    }
    Open();
    Panel().OpenFile(path);
    RunFrames(2);
    EXPECT_THAT(RowTexts(), Contains("m line 100000")) << "It follows the end, as auto scroll is on.";
    // Moves up by 60 * 40 = 2400, which takes the end out of view but stays among the lines from
    // 99000 on. Scrolling by hand must also stop the list from following the end, although auto
    // scroll is on.
    for (int frame = 0; frame < 60; ++frame) {
        Panel().ListView().ScrollBy(-40);
        RunFrames(1);
    }
    // Checked after the scrolling, so it also shows that rows which left the view do not pile up.
    EXPECT_LT(RowTexts().size(), 60);
    EXPECT_THAT(RowTexts(), Not(Contains("m line 100000")));
    EXPECT_THAT(RowTexts(), Contains(StartsWith("m line 99")));
}

TEST_F(LogFilesTest, ARecordingIsAFileOfItsOwnAndNeverWritesThroughALink) {
    const std::string kept = folder + "/kept.txt";
    engine::WriteFileDurably(kept, "not a log");
    // Has the form that the panel gives its recordings, with the local time to the second, so the
    // link stands exactly where the new file goes.
    const std::string name = "Partial " + base::RealClock().LocalNow().ToString("yy-MM-dd HH-mm-ss") + ".log";
    std::filesystem::create_symlink(kept, base::Folders().data + "/" + name);

    Panel().StartRecordingLog(false);
    base::LogInfo("m recorded");
    Panel().StopRecordingLog();
    EXPECT_EQ(engine::ReadFile(kept), "not a log");
    const std::string path = base::Folders().data + "/" + name;
    // The link has been replaced by a regular file, so its target keeps its text and the path
    // holds the recording.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    // "Started writing log" is not here: it appears in files started from the page, not in one
    // started on the panel directly.
    EXPECT_EQ(engine::ReadFile(path), "m recorded\n");
}

TEST_F(LogFilesTest, ARecordingThatCannotBeWrittenSaysSoAndEnds) {
    Open();
    const std::string name = "Partial " + base::RealClock().LocalNow().ToString("yy-MM-dd HH-mm-ss") + ".log";
    // A folder of that name makes it impossible to open a file there, so the start itself fails
    // and no recording is left half begun.
    std::filesystem::create_directory(base::Folders().data + "/" + name);
    Panel().StartRecordingLog(false);
    EXPECT_THAT(StatusText(), StartsWith("Not recording: Cannot write " + base::Folders().data + "/" + name));
    EXPECT_FALSE(Panel().IsRecording());

    // A line that would make the file too large to replay ends the recording, which keeps what it had.
    std::filesystem::remove(base::Folders().data + "/" + name);
    Panel().StartRecordingLog(false);
    base::LogInfo("m small");
    // "m small" and its line end already take 8 bytes, so MaxReadBytes more would pass the limit.
    // The line is left out whole, not cut to fit.
    base::LogInfo(std::string(engine::MaxReadBytes, 'm'));
    EXPECT_FALSE(Panel().IsRecording());
    EXPECT_THAT(StatusText(), HasSubstr("Recording stopped: Cannot record to"));
    base::LogInfo("m after the stop");
    EXPECT_EQ(engine::ReadFile(base::Folders().data + "/" + name), "m small\n");
}

TEST_F(LogFilesTest, ARecordingWhoseFileWasTakenAwayEndsAndSaysSo) {
    Open();
    const std::string data = base::Folders().data;
    // In the first way nothing is left at the path, in the second another file with the same bytes
    // stands there. On POSIX systems writing through the open handle would still succeed in both,
    // so a write error alone would not reveal the loss.
    const std::map<std::string, std::function<void(const std::string& path)>> ways = {
        {"folder made anew",
         [&](const std::string&) {
             std::filesystem::remove_all(data);
             std::filesystem::create_directories(data);
         }},
        {"copy put over it",
         [&](const std::string& path) {
             std::filesystem::copy_file(path, path + ".copy");
             std::filesystem::rename(path + ".copy", path);
         }},
    };
    for (const auto& [way, takeAway] : ways) {
        Panel().StartRecordingLog(false);
        base::LogInfo("m before");
        ASSERT_EQ(LogFiles().size(), 1) << way;
        const std::string path = LogFiles()[0].string();
        takeAway(path);
        // Taken after the file is gone or replaced. The comparison below then shows that the later
        // message neither brought a file back nor went into the copy.
        const auto left = engine::ReadFile(path);
        base::LogInfo("m after");
        EXPECT_FALSE(Panel().IsRecording()) << way;
        EXPECT_THAT(StatusText(), AllOf(StartsWith("Recording stopped: Cannot record to " + path),
                                        HasSubstr("removed or replaced")))
            << way;
        EXPECT_EQ(engine::ReadFile(path), left) << way;
        // The next round again expects exactly one log file. Removing a path that does not exist
        // is no error.
        std::filesystem::remove(path);
    }
}

TEST_F(LogFilesTest, AFileThatIsNotAReadableLogIsRefusedWithTheReason) {
    const std::string large = base::Folders().data + "/Log large.log";
    engine::WriteFileDurably(large, "");
    // Grows the file to one byte past the limit without writing that much.
    std::filesystem::resize_file(large, engine::MaxReadBytes + 1);
    const std::string device = base::Folders().data + "/Log device.log";
    // This device gives zeros without end, so it has to be refused by its kind, before any attempt
    // to read it through.
    std::filesystem::create_symlink("/dev/zero", device);
    Panel().Clear();
    base::LogInfo("m live");

    for (const auto& [path, reason] :
         {std::pair{large, "it is larger than 64 MB"}, std::pair{device, "it is not a regular file"}}) {
        Panel().OpenFile(path);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
        EXPECT_TRUE(Panel().IsLiveFeed());
        EXPECT_THAT(Shown(), ElementsAre("m live"));
    }
}

}  // namespace
}  // namespace Quorvel::VazezaDID::Output
