#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "framework/foundation/tester/handles.h"
#include "framework/tester_overlay/output/console_line_handler.h"
#include "framework/tester_overlay/output/log_recording.h"

namespace engine::document {
class ListView;
}

namespace Quorvel::VazezaDID::Output {

/// The overlay's console: every line of the engine log since the service started, kept in a bounded history
/// and shown coloured, filtered, trimmed or zoomed in a list that binds only the rows in view. It also
/// records the lines to a file and replays such files.
class OutputPanel final : public Elements::IGetVisualElement, public base::Lifetime {
public:
    OutputPanel();
    ~OutputPanel() override;

    /// Starts capturing, unless the overlay is switched off in the configuration.
    void Setup();
    /// Stops capturing and closes a recording.
    void Teardown();

    void HandleLog(const std::string& text, const std::string& stackTrace, base::LogType type);
    /// Rebuilds the rows and follows the end, at most once a frame, while the panel is visible.
    void OnUpdate();
    void OnVisibilityChanged(bool visible) { isVisible = visible; }

    doc::ElementPtr GetVisualElement() override { return content; }
    /// The layout's element that holds the panel, which `IsVisible` shows and hides.
    void SetContainer(const doc::ElementPtr& element) { container = element; }
    bool IsVisible() const;
    void SetIsVisible(bool visible);
    /// The Console page's foldout in the toolbar, which "More" opens and closes.
    void SetConsoleFoldout(std::weak_ptr<doc::Foldout> page) { consoleFoldout = std::move(page); }

    void SetFilters(std::vector<std::string> filters, bool inverted);
    void SetFilterEnabled(bool value);
    /// A red frame that tells of active filters.
    void SetFrameVisible(bool visible);

    void Clear();
    /// False, changing nothing, below 30 messages; otherwise drops the older half of the history.
    bool ClearHalf();
    void CopyToClipboard();
    /// The rows are rebuilt on the next frame.
    void Refresh() { refreshRequested = true; }
    void RefreshItems();

    bool AutoScroll() const { return autoScroll; }
    void SetAutoScroll(bool value) { autoScroll = value; }

    /// With `previous`, the file starts with the history kept so far.
    void StartRecordingLog(bool previous);
    void StopRecordingLog();
    /// Ends a recording at the application's quit.
    void Finish();
    bool IsRecording() const { return logWriter != nullptr; }
    /// Shows the lines of a file in place of the live history.
    void OpenFile(const std::string& path);
    void StartLiveFeed();
    bool IsLiveFeed() const { return liveFeed; }

    void DisplayStatusViaService(const std::string& text) const;

    ConsoleLineHandlerConfiguration& LineConfig() { return lineConfig; }
    const MessageList& AllMessages() const { return allMessages; }
    const MessageList& FilteredMessages() const { return filteredMessages; }
    /// What the list shows now.
    const MessageList& ShownList() const { return *GetList(); }
    engine::document::ListView& ListView() const { return *listView; }

private:
    static constexpr int HalfClearMinimum = 30;

    const MessageList* GetList() const;
    void SetListView(const MessageList& list);
    void BuildTopBar();
    void ToggleConsolePage();
    /// Adds the line to the recording; one that cannot be written ends the recording, which the status says.
    void Record(std::string_view line);
    void CloseRecording();

    ConsoleLineHandlerConfiguration lineConfig;
    ConsoleLineHandler lineHandler{lineConfig};
    ConsoleMessageFilter filter;
    MessageList allMessages;
    MessageList filteredMessages;
    MessageList fileMessages{0, 0};
    MessageList filteredFileMessages{0, 0};

    std::weak_ptr<doc::Foldout> consoleFoldout;
    doc::ElementPtr content = std::make_shared<doc::Element>();
    std::shared_ptr<engine::document::ListView> listView;
    std::weak_ptr<doc::Element> container;
    base::Lifetime hooks;  ///< The log, frame and quit subscriptions.
    std::unique_ptr<LogRecording> logWriter;

    bool liveFeed = true;
    bool filtersEnabled = false;
    bool refreshRequested = false;
    bool scrollNeeded = false;
    bool autoScroll = true;
    bool isVisible = true;
    int messageSequenceNumber = 0;
};

}  // namespace Quorvel::VazezaDID::Output
