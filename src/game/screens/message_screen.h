#pragma once

#include <deque>
#include <string>

#include "engine/math/color.h"
#include "game/screens/base_ui_screen.h"

namespace game {

class GymMachine;

/// The line of hints and errors at the bottom of the screen, with a second line that can be tapped.
class MessageScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Label> ActionName;
    engine::Ref<engine::RectTransform> InteractionHint;
    engine::Ref<engine::Label> ExtraActionName;
    engine::Ref<engine::Node> ExtraInteractionHint;
    engine::Color infoColor = engine::colors::White;
    engine::Color errorCOlor = engine::colors::Red;

    /// The machine whose price hint is on the second line.
    engine::Ref<game::GymMachine> GymMachine() const { return gymMachine; }
    void SetGymMachine(engine::Ref<game::GymMachine> machine) { gymMachine = machine; }

    void ShowInteractionPossible(const std::string& label, const std::string& extraLabel, bool left);
    /// After a `time` above 0 the main line goes off, whatever it then shows.
    void ShowError(const std::string& label, bool left, float time);
    void HideInfo();
    void ShiftMessageLeft(bool left);
    void OnSecondHintClick();

private:
    void ShowMainLine(const std::string& label, engine::Color color, bool left);
    engine::Routine HideAfter(float seconds);

    engine::Ref<game::GymMachine> gymMachine;
    bool shouldHide = false;
};

/// A strip that shows queued messages one after the other, each for its own time.
class TimedMessageScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Node> _root;
    engine::Ref<engine::Label> _messageText;

    void Enqueue(std::string localizedString, float duration);

private:
    struct Message {
        std::string LocalizedString;
        float Duration = 0;
    };

    void OnCreate() override;
    engine::Routine DisplayMessages();

    std::deque<Message> _messages;
    engine::RoutineHandle displayRun;
};

}  // namespace game
