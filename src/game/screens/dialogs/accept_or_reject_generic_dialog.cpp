/*
 * Puts the question held in `context` on screen and runs one of its two callbacks on a click.
 * Texts and button visibility are read in `Show`, so the context has to be set before it.
 */
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"

#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/scene/node.h"
#include "game/strings/localization_manager.h"

namespace game {

namespace {

/// Takes a copy, because the callback may give the dialog a new context.
void Invoke(std::function<void()> callback) {
    // An empty `std::function` throws when called, and a context may leave either callback out.
    if (callback) callback();
}

}  // namespace

void AcceptOrRejectGenericDialog::OnCreate() {
    BaseUIScreen::OnCreate();
    // Reads the context at the click, so a callback set after this subscription is the one that
    // runs.
    acceptButton->Clicked.Subscribe(this, [this] { Invoke(context.OnAccept); });
    rejectButton->Clicked.Subscribe(this, [this] { Invoke(context.OnReject); });
}

void AcceptOrRejectGenericDialog::Show() {
    BaseUIScreen::Show();
    ResetButtonsSprites();
    titleLabel->SetText(context.Title);
    messageLabel->SetText(context.Message);
    acceptButton->GetNode().SetActive(!context.HideAcceptButton);
    rejectButton->GetNode().SetActive(!context.HideRejectButton);
    // The flag decides, not the text: with the flag set and an empty text, the label goes blank.
    if (acceptButtonText)
        acceptButtonText->SetText(context.ChangeAcceptButtonText ? context.AcceptButtonText
                                                                 : Localized(usualAcceptKey));
    if (rejectButtonText)
        rejectButtonText->SetText(context.ChangeRejectButtonText ? context.RejectButtonText
                                                                 : Localized(usualRejectKey));
}

void AcceptOrRejectGenericDialog::ResetButtonsSprites() {
    acceptButtonImage->sprite = defaultAcceptButtonSprite;
    rejectButtonImage->sprite = defaultRejectButtonSprite;
}

}  // namespace game
