#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/localization/localized_text.h"

namespace Quorvel::UI::PredefinedWindows {

/// What the message dialog shows.
struct MessageDialogContent {
    using Text = std::shared_ptr<Localization::LocalizedText>;

    Text titleContent = std::make_shared<Localization::LocalizedText>();
    Text textContent = std::make_shared<Localization::LocalizedText>();
    std::vector<Text> buttonsContent;
    int buttonToPressWhenHiding = 0;

    // Older data holds plain keys and raw parameters instead.
    std::string title;
    std::vector<std::string> titleParams;
    std::string text;
    std::vector<std::string> textParams;
    std::vector<std::string> buttons;
    std::vector<std::vector<std::string>> buttonParams;

    void Fields(auto& f) {
        f("titleContent", titleContent);
        f("textContent", textContent);
        f("buttonsContent", buttonsContent);
        f("buttonToPressWhenHiding", buttonToPressWhenHiding);
        f("title", title);
        f("titleParams", titleParams);
        f("text", text);
        f("textParams", textParams);
        f("buttons", buttons);
        f("buttonParams", buttonParams);
    }

    /// Moves what the older fields hold into the current ones.
    void OnDeserialization();
};

}  // namespace Quorvel::UI::PredefinedWindows
