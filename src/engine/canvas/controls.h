#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/canvas/event_system.h"

namespace engine {

class Label;
class RectTransform;

enum class Notify { Yes, No };

/// A widget that the player operates. It shows its pressed and disabled states by itself.
class Control : public Component, public IPointerHandler {
public:
    /// False as well under a group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
};

class Button : public Control {
public:
    base::Event<> Clicked;
    base::Event<> Pressed;
    base::Event<> Released;
};

/// An on-off switch whose knob slides.
class Toggle final : public Control {
public:
    /// Only on a change.
    base::Event<bool> Changed;

    bool IsOn() const;
    void SetOn(bool on, bool animate = true, Notify notify = Notify::Yes);
};

/// Keeps exactly one of its toggles on.
class ToggleGroup final : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    base::Event<int> Selected;

    int SelectedIndex() const;
    void Select(int index, Notify notify = Notify::Yes);
};

class Slider final : public Control, public IDragHandler {
public:
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    /// On every change, by the player or by code.
    base::Event<float> Changed;

    float Min() const;
    float Max() const;
    void SetRange(float min, float max);
    float Value() const;
    /// Clamped to the range.
    void SetValue(float value, Notify notify = Notify::Yes);
};

/// One line of typed text, never read as rich text. It takes the keyboard when tapped.
class TextField final : public Control {
public:
    Ref<Label> label;
    Ref<Label> placeholder;
    /// On every change; a handler may set the text again.
    base::Event<const std::string&> Changed;

    const std::string& Text() const;
    void SetText(std::string text, Notify notify = Notify::Yes);
};

/// A button that opens a list of choices.
class Dropdown final : public Control {
public:
    Ref<Label> caption;
    base::Event<int> Changed;

    void SetOptions(std::vector<std::string> options);
    int Value() const;
    void SetValue(int index, Notify notify = Notify::Yes);
};

}  // namespace engine
