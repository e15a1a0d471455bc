#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/widget.h"
#include "engine/input/line_editing.h"
#include "engine/tween/tween.h"

namespace engine {

class Image;
class Label;
class RectTransform;

enum class Key;
enum class Notify { Yes, No };

/// A widget that the player operates. It shows its pressed and disabled states by itself.
class Control : public Widget, public IPointerHandler {
public:
    /// False as well under a group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void Affect(CanvasState& state, const Rect& rect) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    bool IsPressed() const { return pressingPointer.has_value(); }

private:
    /// A press and a click count only while it is interactable; a press that counted is always released.
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease() {}
    virtual void OnClick() {}

    bool interactable = true;
    std::optional<int> pressingPointer;
};

class Button : public Control {
public:
    base::Event<> Clicked;
    base::Event<> Pressed;
    base::Event<> Released;

    void Affect(CanvasState& state, const Rect& rect) const override;

private:
    void OnPress(const PointerEvent&) override { Pressed.Raise(); }
    void OnRelease() override { Released.Raise(); }
    void OnClick() override { Clicked.Raise(); }
};

/// Lets Enter click the button on its node while that is on show and can be pressed: the main action of a
/// dialog. Not the Enter of the frame that brought it on show, which belonged to what was there before.
class EnterClicks final : public Component {
private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { stoodOnShow = false; }
    Ref<Button> ShownButton() const;

    bool stoodOnShow = false;  ///< As the last frame ended.
};

/// An on-off switch whose knob slides.
class Toggle final : public Control {
public:
    Ref<RectTransform> knob;  ///< Anchored to its parent's left edge when off and to the right one when on.
    Ref<Image> track;
    Color offColor;
    Color onColor;
    /// Only on a change.
    base::Event<bool> Changed;

    bool IsOn() const;
    void SetOn(bool on, bool animate = true, Notify notify = Notify::Yes);

    void Arrange() override;

private:
    friend class ToggleGroup;

    void OnClick() override;

    bool on = false;
    bool grouped = false;  ///< A click then only turns it on.
    float travel = 0;      ///< From 0, off, to 1.
    Tween slide;
};

/// Keeps exactly one of its toggles on.
class ToggleGroup final : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    base::Event<int> Selected;

    int SelectedIndex() const;
    void Select(int index, Notify notify = Notify::Yes);

private:
    void OnCreate() override;

    int selected = 0;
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

    /// Stretches the fill and moves the handle inside their parents; the handle's parent is the track.
    void Arrange() override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void OnPress(const PointerEvent& event) override;

    float min = 0;
    float max = 1;
    float value = 0;
};

/// One line of typed text, never read as rich text. A press takes the keyboard and puts the caret where it
/// lands; dragging selects, and so does a double click, a word.
class TextField final : public Control, public IDragHandler {
public:
    Ref<Label> label;
    Ref<Label> placeholder;
    std::size_t maxLength = 0;  ///< The code points that can be typed; 0 for no limit.
    /// On every change; a handler may set the text again.
    base::Event<const std::string&> Changed;

    const std::string& Text() const;
    void SetText(std::string text, Notify notify = Notify::Yes);
    bool IsFocused() const { return focused; }
    const LineSelection& Selection() const { return selection; }
    /// Takes the keyboard with the whole text selected, so that typing replaces it.
    void SelectAll();

    void Arrange() override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnPress(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;

    void SetFocused(bool value);
    bool WasPressedElsewhere() const;
    /// The place in the text nearest to that point of the screen.
    std::size_t PlaceAt(Vec2 screenPoint) const;

    std::string text;
    LineSelection selection;
    DoubleClicks clicks;
    bool focused = false;
    /// The first frame whose keystrokes are for it. Given the focus by code, it leaves the keys of that frame
    /// to whoever held them, as when an Enter that opened its dialog ends.
    std::int64_t keysFromFrame = 0;
};

/// A button that opens a list of choices.
class Dropdown final : public Control {
public:
    Ref<Label> caption;
    base::Event<int> Changed;

    void SetOptions(std::vector<std::string> options);
    int Value() const;
    void SetValue(int index, Notify notify = Notify::Yes);

private:
    void OnCreate() override;
    void OnClick() override;
    void OnDisable() override;

    void AddChoice(Node& list, int index);
    void ShowCaption() const;
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Node> popup;
};

}  // namespace engine
