/*
 * Shows short texts in two ways. The bottom line has a single slot that hints and errors
 * overwrite, so the latest text wins. The timed strip keeps a queue instead, and one routine works
 * through it in order of arrival, so a new message waits for those before it.
 */
#include "game/screens/message_screen.h"

#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "game/gym/gym_machine.h"

namespace game {

void MessageScreen::ShowInteractionPossible(const std::string& label, const std::string& extraLabel,
                                            bool left) {
    ShowMainLine(label, infoColor, left);
    ExtraActionName->SetText(extraLabel);
    ExtraActionName->color = infoColor;
    // An empty extra label switches the second line off.
    ExtraInteractionHint->SetActive(!extraLabel.empty());
}

void MessageScreen::ShowError(const std::string& label, bool left, float time) {
    ExtraInteractionHint->SetActive(false);
    ShowMainLine(label, errorCOlor, left);
    // A time of 0 or less also disarms a timer still running: if a 2-second error is followed a
    // second later by a lasting one, the first timer wakes, finds false and hides nothing.
    shouldHide = time > 0;
    if (shouldHide) StartRoutine(HideAfter(time));
}

void MessageScreen::HideInfo() {
    InteractionHint->GetNode().SetActive(false);
    ExtraInteractionHint->SetActive(false);
    // Forgotten together with the hint, so a later tap has no machine to act on.
    gymMachine = nullptr;
}

void MessageScreen::ShiftMessageLeft(bool left) {
    constexpr float LeftShift = -200;
    // Only the horizontal position is set; the height stays as laid out.
    InteractionHint->SetAnchoredPosition({left ? LeftShift : 0, InteractionHint->AnchoredPosition().y});
}

void MessageScreen::OnSecondHintClick() {
    // A press this short asks the machine for its price editor.
    constexpr float TapSeconds = 0.0001f;
    // Copied because a listener to the event raised below may clear or replace the member before
    // the machine is used again.
    const auto machine = gymMachine;
    if (!machine || !machine->GymMachineData()) return;
    machine->OnInteractionDone.Raise();
    machine->LongClickEndBeforeFire(TapSeconds);
}

void MessageScreen::ShowMainLine(const std::string& label, engine::Color color, bool left) {
    ShiftMessageLeft(left);
    ActionName->SetText(label);
    ActionName->color = color;
    InteractionHint->GetNode().SetActive(true);
}

engine::Routine MessageScreen::HideAfter(float seconds) {
    co_await engine::Seconds(seconds);
    if (shouldHide) InteractionHint->GetNode().SetActive(false);
}

void TimedMessageScreen::OnCreate() {
    BaseUIScreen::OnCreate();
    _root->SetActive(false);
}

void TimedMessageScreen::Enqueue(std::string localizedString, float duration) {
    _messages.push_back({std::move(localizedString), duration});
    // At most one routine runs. If one is already showing messages, it finds the new one when it
    // next tests the queue.
    if (!displayRun.IsRunning()) displayRun = StartRoutine(DisplayMessages());
}

engine::Routine TimedMessageScreen::DisplayMessages() {
    _root->SetActive(true);
    while (!_messages.empty()) {
        // Moved out before the wait, so the text belongs to the routine while the queue grows
        // behind it.
        const Message message = std::move(_messages.front());
        _messages.pop_front();
        _messageText->SetText(message.LocalizedString);
        co_await engine::Seconds(message.Duration);
    }
    _root->SetActive(false);
}

}  // namespace game
