/*
 * Shows and hides a screen through the view on its node.
 */
#include "game/screens/base_ui_screen.h"

#include "engine/canvas/view.h"
#include "engine/scene/node.h"

namespace game {

void BaseUIScreen::OnCreate() {
    view = GetNode().Get<GameUIView>();
}

void BaseUIScreen::Show() {
    GetNode().SetActive(true);
    // `OnCreate` may not have set the view yet when the screen is first shown.
    if (!view) view = GetNode().Get<GameUIView>();
    view->Show();
}

void BaseUIScreen::Hide() {
    if (view) view->Hide();
}

bool BaseUIScreen::IsVisible() const {
    return view && view->IsShowingOrVisible();
}

}  // namespace game
