/*
 * Fills the page that records the console's log and replays saved ones. Recording handlers share a
 * set of weak button references, through which they switch what can be pressed, while the panel
 * does the recording, loading and live feed. Log files are searched for once, as the page is
 * filled, and each gets a button that opens it and enables the way back to the live feed.
 */
#include "framework/tester_overlay/console/log_replay_foldout.h"

#include <filesystem>

#include "base/clock.h"
#include "base/log.h"
#include "base/runtime.h"
#include "framework/foundation/core/core.h"
#include "framework/tester_overlay/output/output_panel.h"
#include "framework/tester_overlay/styles.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace Quorvel::VazezaDID::Output {
namespace {

constexpr std::size_t LongFileName = 20;
constexpr float LongNameFontSize = 9;
constexpr float ShortNameFontSize = 11;
constexpr float FileButtonIndent = -30;

OutputPanel* Panel() {
    auto* service = Core::GetService<VazezaDIDService>();
    return service ? &service->Console() : nullptr;
}

void Status(const std::string& text) {
    if (auto* service = Core::GetService<VazezaDIDService>()) service->DisplayStatus(text);
}

// Uses the overloads that report errors instead of throwing, so a missing folder gives an empty
// list and a failure to advance ends the walk with the files found so far. The extension must
// match exactly: "a.log" is listed, "a.LOG" and "a.log.1" are not.
std::vector<std::filesystem::path> LogFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(folder, error), end;
    for (; !error && walk != end; walk.increment(error)) {
        if (walk->is_regular_file(error) && walk->path().extension() == ".log") files.push_back(walk->path());
    }
    return files;
}

}  // namespace

void ConsoleLogReplayFoldout::FillContent(IElementFactory& factory) {
    // Without a foldout nothing is built, not even the recording buttons.
    if (!factory.Foldout()) return;
    factory.AddLabel("Record control");
    const auto add = [&](std::string_view label, std::string_view styleClass) {
        const auto button = factory.AddButton(std::string(label), {});
        if (!styleClass.empty()) button->AddClass(std::string(styleClass));
        return button;
    };
    const auto recordAll = add(RecordAllButtonLabel, Styles::UIStyles::confirmButton);
    const auto record = add(RecordButtonLabel, Styles::UIStyles::confirmButton);
    const auto stop = add(StopButtonLabel, {});
    const auto marker = add(LogMarkerButtonLabel, {});
    const auto live = add(LiveButtonLabel, Styles::UIStyles::cancelButton);
    // Each handler below copies this set. As the references are weak, a button whose handler holds
    // the set does not keep itself alive.
    const Buttons buttons{recordAll, record, stop, marker};

    recordAll->Clicked.Subscribe(nullptr, [buttons] { StartRecording(buttons, true); });
    record->Clicked.Subscribe(nullptr, [buttons] { StartRecording(buttons, false); });
    // Stopping also returns the panel to the live feed.
    stop->Clicked.Subscribe(nullptr, [buttons] {
        if (auto* panel = Panel()) {
            panel->StopRecordingLog();
            panel->StartLiveFeed();
        }
        buttons.SetRecording(false);
    });
    marker->Clicked.Subscribe(nullptr, [] {
        // The marker is an ordinary log message; it is not handed to the panel here.
        base::LogInfo("[Manual log marker placed] {0}", base::RealClock().LocalNow().ToString());
    });
    live->Clicked.Subscribe(nullptr, [] {
        if (auto* panel = Panel()) panel->StartLiveFeed();
    });

    AddFileList(factory, live);
    buttons.SetRecording(false);
    // No file has been opened yet; a file button enables this one.
    live->SetEnabled(false);
}

// Recording enables stop and marker and disables both record buttons; otherwise the reverse.
// Buttons that no longer exist are skipped.
void ConsoleLogReplayFoldout::Buttons::SetRecording(bool recording) const {
    for (const auto& [button, usable] : {std::pair{recordAll, !recording}, std::pair{record, !recording},
                                         std::pair{stop, recording}, std::pair{marker, recording}}) {
        if (const auto held = button.lock()) held->SetEnabled(usable);
    }
}

void ConsoleLogReplayFoldout::StartRecording(const Buttons& buttons, bool previous) {
    buttons.SetRecording(true);
    if (auto* panel = Panel()) panel->StartRecordingLog(previous);
    // Logged after the panel was told to record, so that the message does not precede the
    // recording.
    base::LogInfo(StartedWritingLog);
}

void ConsoleLogReplayFoldout::AddFileList(IElementFactory& factory,
                                          const std::shared_ptr<doc::Button>& live) {
    const auto list = factory.AddSubFoldout("Log files");
    list->Clear();
    const std::string folder = base::Folders().data;
    // Files that appear later are listed only when the page is filled again.
    const auto files = LogFiles(folder);
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const std::string path = file.string();
        // The path is copied into the handler, since the loop's own string is gone by the time of
        // a click.
        const auto button = factory.GetButton(name, [path, weakLive = std::weak_ptr(live)] {
            Status("Loading " + path);
            if (auto* panel = Panel()) panel->OpenFile(path);
            if (const auto shown = weakLive.lock()) shown->SetEnabled(true);
        });
        // The length includes the extension: 20 characters still get size 11, 21 get size 9.
        button->style.fontSize = name.size() > LongFileName ? LongNameFontSize : ShortNameFontSize;
        button->style.margin.left = FileButtonIndent;
        list->Add(button);
    }
    factory.AddLabelTo(base::Format("Found {0} *.log files in {1}", files.size(), folder), *list);
    // Exactly FilesListedOpen files already count as too many to start unfolded.
    list->SetValue(files.size() < FilesListedOpen);
}

}  // namespace Quorvel::VazezaDID::Output
