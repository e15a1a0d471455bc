/*
 * Rebuilds a dialog's localized texts from older plain keys and raw parameters once its data is
 * read. The older fields are emptied on the way, so a second call changes no content.
 */
#include "framework/foundation/localization/message_dialog_content.h"

#include <utility>

namespace Quorvel::UI::PredefinedWindows {
namespace {

using namespace Localization;

void Migrate(MessageDialogContent::Text& content, const std::string& key,
             const std::vector<std::string>& parameters) {
    std::vector<LocalizedEntry> rawEntries;
    for (const std::string& parameter : parameters) rawEntries.emplace_back(parameter, false);
    // Key and parameters fall back separately: an empty key with new parameters keeps the current
    // entry.
    content = std::make_shared<LocalizedText>(key.empty() ? content->Entry() : LocalizedEntry(key),
                                              parameters.empty() ? content->ParameterEntries() : rawEntries);
}

}  // namespace

void MessageDialogContent::OnDeserialization() {
    Migrate(titleContent, std::exchange(title, {}), std::exchange(titleParams, {}));
    Migrate(textContent, std::exchange(text, {}), std::exchange(textParams, {}));

    if (!buttons.empty()) buttonsContent.clear();
    // Pairs lists with buttons by index: three buttons with one list get two empty ones, and
    // surplus lists are dropped.
    buttonParams.resize(buttons.size());
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        Migrate(buttonsContent.emplace_back(std::make_shared<LocalizedText>()), buttons[index],
                buttonParams[index]);
    }
    buttons.clear();
    buttonParams.clear();
}

}  // namespace Quorvel::UI::PredefinedWindows
