#include "framework/tester_overlay/output/console_line_handler.h"

#include "base/text.h"
#include "base/utf8.h"
#include "engine/document/widgets.h"
#include "framework/foundation/logger/log.h"
#include "framework/tester_overlay/styles.h"

namespace Quorvel::VazezaDID::Output {
namespace {

using Styles::UIStyles;

std::string Window(std::string_view text, std::size_t start, std::size_t length) {
    const std::size_t units = base::Utf16Length(text);
    start = std::min(start, units);
    const std::string_view rest = text.substr(base::FirstUtf16Units(text, start).size());
    return std::string(base::FirstUtf16Units(rest, std::min(units - start, length)));
}

}  // namespace

MessageList::MessageList(std::span<const std::string> lines) : LimitedList(0, 0) {
    int number = 0;
    for (const std::string& line : lines) Add({.message = line, .sequenceNumber = ++number});
}

bool ConsoleMessageFilter::ShouldDisplayMessage(const ConsoleMessage& message) const {
    const std::string text = ignoreCase ? base::ToLower(message.message) : message.message;
    for (const std::string& filter : filterStrings) {
        if (!filter.empty() && base::Contains(text, filter)) return !invert;
    }
    return invert;
}

engine::document::ElementPtr ConsoleLineHandler::MakeItem() {
    auto row = std::make_shared<engine::document::Label>();
    row->style.padding = {.left = 4, .right = 4, .top = 1, .bottom = 1};
    return row;
}

void ConsoleLineHandler::BindItem(engine::document::Element& row, int index) const {
    const int count = buffer ? buffer->Count() : 0;
    if (index >= count) {
        Log::ErrorFormat("requested index {0} is larger than {1}", index, count);
        return;
    }
    auto* label = dynamic_cast<engine::document::Label*>(&row);
    if (!label) return;
    const ConsoleMessage& message = (*buffer)[index];
    label->SetText(TextOf(message));
    label->style.color = GetColor(message);
}

std::string ConsoleLineHandler::TextOf(const ConsoleMessage& message) const {
    std::string text = message.message;
    if (config.useMessageZoom) {
        text = "〖  " + Window(text, std::max(config.zoomStart, 0), std::max(config.zoomLength, 0)) + " 〗";
    } else if (config.maxMessageLen >= 0 &&
               base::Utf16Length(text) > static_cast<std::size_t>(config.maxMessageLen)) {
        text = std::string(base::FirstUtf16Units(text, config.maxMessageLen)) + std::string(TrimmedMarker);
    }
    if (config.lineNumbers) text = std::to_string(message.sequenceNumber) + " " + text;
    return text;
}

engine::Color ConsoleLineHandler::GetColor(const ConsoleMessage& message) const {
    if (config.enableColorFiltering && config.settings) {
        const std::string text = config.caseInsensitive ? base::ToLower(message.message) : message.message;
        for (const auto& filter : config.settings->colorFilters) {
            if (!filter.enabled) continue;
            const std::string part =
                config.caseInsensitive ? base::ToLower(filter.filterString) : filter.filterString;
            if (base::Contains(text, part)) return filter.color;
        }
        return UIStyles::dimColor;
    }
    switch (message.type) {
        case base::LogType::Warning: return UIStyles::warningColor;
        case base::LogType::Error: return UIStyles::errorColor;
        case base::LogType::Exception: return UIStyles::exceptionColor;
        default: return UIStyles::normalColor;
    }
}

}  // namespace Quorvel::VazezaDID::Output
