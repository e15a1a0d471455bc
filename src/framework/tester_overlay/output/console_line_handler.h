#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/document/element.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/output/console_message.h"

namespace Quorvel::VazezaDID::Output {

/// The console's display switches, which the panel and the console page share.
struct ConsoleLineHandlerConfiguration {
    std::shared_ptr<Configuration::VazezaDIDConfigNode> node;  ///< Keeps `settings` alive.
    Configuration::ConsoleConfiguration* settings = nullptr;
    bool enableColorFiltering = false;
    bool lineNumbers = false;
    bool caseInsensitive = false;
    bool invertFilter = false;
    /// Negative turns trimming off.
    int maxMessageLen = 300;
    bool useMessageZoom = false;
    int zoomStart = 20;
    int zoomLength = 200;
};

/// Passes a message when one of its strings occurs in it, or with `invert` when none does.
struct ConsoleMessageFilter {
    std::vector<std::string> filterStrings;
    bool ignoreCase = false;
    bool invert = false;

    bool ShouldDisplayMessage(const ConsoleMessage& message) const;
    void SetFilters(std::vector<std::string> filters, bool inverted) {
        filterStrings = std::move(filters);
        invert = inverted;
    }
};

/// Makes and fills the console's rows.
class ConsoleLineHandler {
public:
    static constexpr std::string_view TrimmedMarker = " (log trimmed)";

    explicit ConsoleLineHandler(ConsoleLineHandlerConfiguration& config) : config(config) {}

    const MessageList* buffer = nullptr;

    static engine::document::ElementPtr MakeItem();
    void BindItem(engine::document::Element& row, int index) const;
    /// What the row shows of the message.
    std::string TextOf(const ConsoleMessage& message) const;
    engine::Color GetColor(const ConsoleMessage& message) const;

private:
    ConsoleLineHandlerConfiguration& config;
};

}  // namespace Quorvel::VazezaDID::Output
