/*
 * Keeps a bounded history of log lines, shows it or an opened file in a list view, and copies new
 * lines to a recording while one runs. HandleLog stores each line, adds it to the filtered list
 * when it passes, and sets flags that OnUpdate turns into at most one scroll and one refresh per
 * frame. The flags liveFeed and filtersEnabled together choose one of four lists. GetList reads
 * them for the row count and lineHandler.buffer points at the list for binding, so a change of
 * either flag must end in SetListView with the matching list.
 */
#include "framework/tester_overlay/output/output_panel.h"

#include "base/clock.h"
#include "base/runtime.h"
#include "base/text.h"
#include "engine/document/scrolling.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/styles.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace Quorvel::VazezaDID::Output {
namespace {

using Styles::UIStyles;

constexpr float TopBarHeight = 40;
constexpr float TopButtonWidth = 50;
constexpr engine::Color FrameColor{7, 0, 0, 7};
constexpr float FrameWidth = 2;
// Hyphens stand where a clock time has colons, because Windows does not accept colons in file
// names.
constexpr std::string_view RecordingTimePattern = "yy-MM-dd HH-mm-ss";
// Only Finish writes this line, so a recording that ended through StopRecordingLog, Teardown or a
// write error does not have it.
constexpr std::string_view ClosedNormally = "Log closed normally";

Configuration::ConsoleConfiguration& ConsoleSection() {
    return Configuration::GetConfigNode()->console;
}

std::string PersistentDataFolder() {
    return base::Folders().data;
}

/// Lines split at CR, LF or CR LF; a byte-order mark of UTF-8 is dropped.
std::vector<std::string> SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // CR LF counts as one break, so the LF is skipped here. "a\r\nb" gives "a" and "b", while
        // "a\n\nb" gives "a", an empty line and "b".
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        lines.push_back(std::exchange(line, {}));
    }
    // Text after the last break still counts as a line, but a final break adds no empty one: "a\n"
    // gives just "a".
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// Both live lists get the same limits. The top bar is added to the content before the list, which
// places it first, and SetListView comes last because it needs the finished listView.
OutputPanel::OutputPanel()
    : allMessages(ConsoleSection().bufferLength, ConsoleSection().bufferRemoveChunk),
      filteredMessages(ConsoleSection().bufferLength, ConsoleSection().bufferRemoveChunk) {
    lineConfig.node = Configuration::GetConfigNode();
    lineConfig.settings = &lineConfig.node->console;
    lineConfig.maxMessageLen = lineConfig.settings->maxMessageLen;
    BuildTopBar();
    listView = std::make_shared<doc::ListView>(doc::ListView::Source{
        .count = [this] { return GetList()->Count(); },
        .makeItem = ConsoleLineHandler::MakeItem,
        .bindItem = [this](doc::Element& row, int index) { lineHandler.BindItem(row, index); }});
    listView->style.flexGrow = 1;
    listView->style.flexShrink = 1;
    listView->AddClass(std::string(UIStyles::outputPanel));
    content->Add(listView);
    content->style.flexGrow = 1;
    SetListView(allMessages);
}

OutputPanel::~OutputPanel() = default;

void OutputPanel::BuildTopBar() {
    auto& bar = *content->AddNew("consoleTop");
    bar.style = {.height = TopBarHeight, .overflow = doc::Overflow::Hidden};
    if (Configuration::GetConfigNode()->displayConfiguration.showAutoScrollOnMain) {
        auto& toggle = *bar.AddNew<doc::Toggle>("Auto Scroll");
        // Matches the default of autoScroll without raising the event; later changes reach the
        // field through the subscription below.
        toggle.SetValueWithoutNotify(true);
        toggle.ValueChanged.Subscribe(this, [this](bool value) { autoScroll = value; });
        toggle.style = {.width = 180,
                        .position = doc::Position::Absolute,
                        .offset = {.right = 2 * (2 + TopButtonWidth) * 0.9f},
                        .margin = {.top = 2},
                        .padding = doc::Sides<float>::All(2),
                        .scale = 0.7f,
                        .backgroundColor = engine::Color(0, 0, 0, 0.4f),
                        .opacity = 0.7f};
    }
    // Both buttons sit at the right edge and are kept apart by their margins alone. "Clear" has
    // margin 2 and covers 2 to 52 from the edge; "More" has margin 50 + 4 = 54, which leaves a gap
    // of 2. A new button needs a margin beyond 104.
    const auto button = [&](const char* text, float rightMargin, std::function<void()> onClick) {
        auto& made = *bar.AddNew<doc::Button>(text, std::move(onClick));
        made.AddClass(std::string(UIStyles::valueCopyClass));
        made.style = {.width = TopButtonWidth,
                      .position = doc::Position::Absolute,
                      .offset = {.right = 0, .top = 6},
                      .margin = {.right = rightMargin}};
    };
    button("More", TopButtonWidth + 4, [this] { ToggleConsolePage(); });
    button("Clear", 2, [this] { Clear(); });
}

void OutputPanel::ToggleConsolePage() {
    const auto page = consoleFoldout.lock();
    if (!page) {
        Log::Error(
            "[VazezaDID:GetConsoleTop] Console Foldout not enabled? Exception There is no Console page.");
        return;
    }
    page->SetValue(!page->Value());
    // Climbs from the page to its nearest enclosing scroll view and brings the page into view
    // there. Without such a parent the page is still toggled and nothing scrolls.
    for (doc::Element* above = page->Parent(); above; above = above->Parent()) {
        if (auto* scroll = dynamic_cast<doc::ScrollView*>(above)) return scroll->ScrollTo(page);
    }
}

// Subscribes through hooks, so that Teardown can end everything at once. The host and the service
// may each be absent; without the host nothing here calls OnUpdate, and the flags stay set.
void OutputPanel::Setup() {
    if (Configuration::GetConfigNode()->generalConfiguration.disableVazezaDID) return;
    base::Static<base::LogStream>().LoggedOnMainThread.Subscribe(
        &hooks, [this](const base::LogEntry& entry) { HandleLog(entry.text, {}, entry.type); });
    if (auto* host = Core::EngineHost()) host->Frame.Subscribe(&hooks, [this] { OnUpdate(); });
    if (auto* service = Core::GetService<VazezaDIDService>()) {
        service->OnVisibilityChanged.Subscribe(&hooks,
                                               [this](bool visible) { OnVisibilityChanged(visible); });
    }
}

// Renewing hooks also drops the quit subscription made by StartRecordingLog. The recording is
// closed without the closing line of Finish.
void OutputPanel::Teardown() {
    hooks.RenewLifetime();
    CloseRecording();
}

// The number is raised before use, so the first message gets 1, and Clear does not reset it. The
// filtered list is kept up only while filters are on; SetFilterEnabled rebuilds it from the
// history when they are switched on. While a file is shown, lines are still stored and recorded,
// but request no refresh.
void OutputPanel::HandleLog(const std::string& text, const std::string& stackTrace, base::LogType type) {
    ConsoleMessage message{.message = text, .type = type, .sequenceNumber = ++messageSequenceNumber};
    if (type == base::LogType::Exception && !stackTrace.empty()) message.message += "\n" + stackTrace;
    allMessages.Add(message);
    if (filtersEnabled && filter.ShouldDisplayMessage(message)) filteredMessages.Add(message);
    if (liveFeed) refreshRequested = true;
    if (autoScroll) scrollNeeded = true;
    if (logWriter) Record(text);
}

void OutputPanel::OnUpdate() {
    // Nothing is shown while the overlay is closed, so the flags wait for the next opening.
    if (!isVisible || !content->Parent()) return;
    // The scroll also needs a requested refresh, because a line logged while a file is shown sets
    // scrollNeeded alone and must not move the file's view.
    if (scrollNeeded && autoScroll && refreshRequested) listView->ScrollToEnd();
    scrollNeeded = false;
    if (std::exchange(refreshRequested, false)) RefreshItems();
}

// Reads the container's style, not the isVisible field that OnUpdate checks; OnVisibilityChanged
// sets only that field. A missing container counts as shown.
bool OutputPanel::IsVisible() const {
    const auto shown = container.lock();
    return !shown || shown->style.display != doc::Display::None;
}

void OutputPanel::SetIsVisible(bool visible) {
    isVisible = visible;
    if (const auto shown = container.lock())
        shown->style.display = visible ? doc::Display::Flex : doc::Display::None;
}

const MessageList* OutputPanel::GetList() const {
    if (liveFeed) return filtersEnabled ? &filteredMessages : &allMessages;
    return filtersEnabled ? &filteredFileMessages : &fileMessages;
}

// The list must be the one GetList returns for the current flags, or the row count and the bound
// rows come from different lists. The rows themselves are rebuilt by the next OnUpdate that finds
// the panel visible.
void OutputPanel::SetListView(const MessageList& list) {
    lineHandler.buffer = &list;
    listView->ScrollToItem(0);
    Refresh();
}

// In case-insensitive mode, empty texts are dropped and the rest lowered before the filter gets
// them: {"", "Error"} becomes {"error"}. If nothing is left, as with {""}, filtering is switched
// off and the full list returns.
void OutputPanel::SetFilters(std::vector<std::string> filters, bool inverted) {
    if (lineConfig.caseInsensitive) {
        std::erase_if(filters, [](const std::string& text) { return text.empty(); });
        for (std::string& text : filters) text = base::ToLower(text);
    }
    const bool any = !filters.empty();
    filter.SetFilters(std::move(filters), inverted);
    SetFilterEnabled(any);
}

// Calling this with true while filters are already on is not idle: it rebuilds the filtered list
// from its source. SetFilters, OpenFile and StartLiveFeed rely on that after the filter or the
// source has changed.
void OutputPanel::SetFilterEnabled(bool value) {
    filtersEnabled = value;
    // Must be set before the loop below tests any message.
    filter.ignoreCase = lineConfig.caseInsensitive;
    if (!value) {
        DisplayStatusViaService("Filters disabled. ");
        SetListView(liveFeed ? allMessages : fileMessages);
        return;
    }
    MessageList& target = liveFeed ? filteredMessages : filteredFileMessages;
    target.Clear();
    for (const ConsoleMessage& message : (liveFeed ? allMessages : fileMessages).Items()) {
        if (filter.ShouldDisplayMessage(message)) target.Add(message);
    }
    SetListView(target);
    DisplayStatusViaService(base::Format("Filtered {0} vs {1} ({2})", filteredMessages.Count(),
                                         allMessages.Count(), base::Join(filter.filterStrings, ", ")));
}

void OutputPanel::SetFrameVisible(bool visible) {
    // The fields are set one by one, since assigning a whole style would lose the flexGrow and
    // flexShrink given in the constructor.
    doc::Style& style = listView->style;
    style.borderColor = doc::Sides<engine::Color>::All(FrameColor);
    style.borderWidth = doc::Sides<float>::All(visible ? FrameWidth : 0);
    style.margin.top = 2;
}

void OutputPanel::Clear() {
    allMessages.Clear();
    filteredMessages.Clear();
    Refresh();
}

bool OutputPanel::ClearHalf() {
    if (allMessages.Count() < HalfClearMinimum) return false;
    // The division rounds down, so of 31 messages the first 15 go and 16 stay.
    allMessages.RemoveFirst(allMessages.Count() / 2);
    Refresh();
    return true;
}

void OutputPanel::CopyToClipboard() {
    std::string text;
    for (const ConsoleMessage& message : allMessages.Items()) text += message.message + "\n\n";
    // The count is taken together with the text, before the log call below, so the number reported
    // matches what was copied.
    const int count = allMessages.Count();
    Log::Info("copied " + std::to_string(count));
    engine::App().SetClipboard(std::move(text));
}

void OutputPanel::RefreshItems() {
    listView->RefreshItems();
}

void OutputPanel::DisplayStatusViaService(const std::string& text) const {
    if (auto* service = Core::GetService<VazezaDIDService>()) service->DisplayStatus(text);
}

void OutputPanel::StartRecordingLog(bool previous) {
    if (logWriter) return DisplayStatusViaService("Already in record");
    const std::string name = std::string(previous ? "Log " : "Partial ") +
                             base::RealClock().LocalNow().ToString(RecordingTimePattern) + ".log";
    try {
        logWriter = std::make_unique<LogRecording>(PersistentDataFolder() + "/" + name);
    } catch (const engine::IoError& error) {
        // The constructor threw before the assignment, so logWriter is still empty and a later
        // start can try again.
        return DisplayStatusViaService("Not recording: " + error.Message());
    }
    auto& quitting = VazezaDIDDocumentHandler::Instance()->onApplicationQuitEvent;
    // The subscription outlives StopRecordingLog, so a second recording would otherwise add a
    // second handler. Finish does nothing when it is called with no recording open.
    quitting.Unsubscribe(&hooks);
    quitting.Subscribe(&hooks, [this] { Finish(); });
    int written = 0;
    const auto history = previous ? allMessages.Items() : std::span<const ConsoleMessage>();
    for (const ConsoleMessage& message : history) {
        Record(message.message);
        // A line that could not be written has ended the recording, and the status says why.
        if (!logWriter) return;
        ++written;
    }
    DisplayStatusViaService(base::Format("Wrote {0} messages to {1}, will carry on writing", written, name));
}

void OutputPanel::StopRecordingLog() {
    if (!logWriter) return DisplayStatusViaService("Was stopped already.");
    CloseRecording();
    DisplayStatusViaService("Stopped recording log.");
}

void OutputPanel::Finish() {
    if (!logWriter) return;
    Record(ClosedNormally);
    CloseRecording();
}

// Callers must check logWriter first, as it is used here without a test. It may be empty on
// return, after a failed write, so a loop over several lines has to check it again.
void OutputPanel::Record(std::string_view line) {
    try {
        logWriter->Append(line);
    } catch (const engine::IoError& error) {
        CloseRecording();
        DisplayStatusViaService("Recording stopped: " + error.Message());
    }
}

void OutputPanel::CloseRecording() {
    logWriter.reset();
}

// The file is read before any state changes, so a failed read or a missing file leaves the current
// view as it was. An empty file gives an empty list.
void OutputPanel::OpenFile(const std::string& path) {
    std::optional<std::string> text;
    try {
        text = engine::ReadFile(path);
    } catch (const engine::IoError& error) {
        Log::Error(error.Message());
        return;
    }
    if (!text) {
        Log::Error("File not found: " + path);
        return;
    }
    Log::Info("Opening file: " + path);
    fileMessages = MessageList(SplitLines(*text));
    // Must come before SetFilterEnabled, which picks its source and target lists by this flag.
    liveFeed = false;
    if (filtersEnabled) return SetFilterEnabled(true);
    SetListView(fileMessages);
}

void OutputPanel::StartLiveFeed() {
    liveFeed = true;
    // The filter may have changed while a file was shown.
    if (filtersEnabled) {
        SetFilterEnabled(true);
    } else {
        SetListView(allMessages);
    }
    DisplayStatusViaService("Live feed started");
}

}  // namespace Quorvel::VazezaDID::Output
