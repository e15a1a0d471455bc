#pragma once

#include <string>

#include "game/screens/base_ui_screen.h"

namespace game {

/// The panel that shows the current objective. Once it has been hidden, messages no longer bring it back.
class TutorialMessageScreen final : public BaseUIScreen {
public:
    static constexpr float ContentScale = 0.7f;

    engine::Ref<engine::Label> TutorialTitle;
    engine::Ref<engine::Label> TutorialContent;
    engine::Ref<engine::Node> Content;  ///< The body, shown at `ContentScale`.

    void ShowMessage(const std::string& title, const std::string& content);
    void Punch();

private:
    bool tutorialVisible = false;
};

}  // namespace game
