/*
 * Shows the tutorial's title and text in a panel that opens with a sound on the first message, and
 * jolts its body on request.
 */
#include "game/tutorial/tutorial_message_screen.h"

#include "engine/canvas/graphics.h"
#include "engine/scene/node.h"
#include "game/screens/screen_support.h"

namespace game {

void TutorialMessageScreen::ShowMessage(const std::string& title, const std::string& content) {
    // The exchange returns the old flag, so later messages only replace the text.
    if (!std::exchange(tutorialVisible, true)) {
        PlayUi(UIClipType::NOTIFICATION);
        Show();
    }
    TutorialTitle->SetText(title);
    TutorialContent->SetText(content);
    Content->SetLocalScale(engine::Vec3(ContentScale));
}

void TutorialMessageScreen::Punch() {
    Jolt(*Content, 0.1f, 0.7f, 5, ContentScale);
}

}  // namespace game
