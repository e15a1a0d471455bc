#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/element.h"
#include "engine/input/line_editing.h"

namespace engine::document {

/// An element that shows text, which may hold line breaks and <color=…> tags.
class TextElement : public Element {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);

    Vec2 ContentSize(float maxWidth) override;
    void PaintContent(Painter& painter) override;

protected:
    TextElement(std::string text, std::string styleClass);

    /// The text's lines at that width. They are kept while text, style and width stay.
    const TextLayout& Shaped(float maxWidth);

    bool readsTags = true;
    bool asTyped = false;  ///< As `TextStyle::asTyped`.

private:
    std::string text;
    std::optional<TextLayout> shaped;
    TextStyle shapedStyle;
    float shapedWidth = 0;
    float unwrappedWidth = 0;
};

/// Plain text or an icon that is a part of a widget.
class Caption : public TextElement {
public:
    explicit Caption(std::string styleClass, std::string text = {});

    /// Shown, its caret kept in view, when there is one.
    std::optional<LineSelection> selection;

    /// For what is typed: every character keeps a glyph of its own.
    void SetAsTyped(bool value) { asTyped = value; }

    /// The place in the text whose caret lies nearest to that point of the panel, as last painted.
    std::size_t PlaceAt(Vec2 panelPoint);
    void PaintContent(Painter& painter) override;

private:
    float overhang = 0;  ///< How far the text was last moved left to keep the caret in view.
};

/// A rail whose thumb jumps to the pointer and follows it.
class Track : public Element {
public:
    explicit Track(FlexDirection direction);

    base::Event<float> Moved;  ///< With the new position.

    /// `position` runs from 0 to 1 along the thumb's way; `length` is the thumb's, in panel units.
    void PlaceThumb(float position, float length);

    DragStart TakesDrags() const override { return DragStart::AtOnce; }
    void Drag(Vec2 panelPoint, Vec2 delta) override;

private:
    int axis;
    Element& thumb;
};

/// Text that wraps. An empty label keeps the height of one line.
class Label : public TextElement {
public:
    explicit Label(std::string text = {}) : TextElement(std::move(text), "ui-label") {}
};

/// Text to click on. It is no label and holds none.
class Button : public TextElement {
public:
    explicit Button(std::string text = {}, std::function<void()> onClick = {});

    bool TakesClicks() const override { return true; }
};

/// A row of a label and an input that edits one value. Its events do not reach the elements above it.
template <class T>
class Field : public Element {
public:
    base::Event<T> ValueChanged;
    base::Event<T, T> ValueChangedFrom;  ///< The new value, then the previous one.

    const T& Value() const { return value; }
    void SetValueWithoutNotify(T next) { value = Accepted(std::move(next)); }

    /// Raises the events when the value differs.
    void SetValue(T next) {
        const T previous = value;
        SetValueWithoutNotify(std::move(next));
        if (value == previous) return;
        Dispatch([this, current = value, &previous] {
            ValueChanged.Raise(current);
            ValueChangedFrom.Raise(current, previous);
        });
    }

    const std::string& LabelText() const { return label.Text(); }

    /// An empty label takes no room.
    void SetLabelText(std::string text) {
        label.style.display = text.empty() ? std::optional(Display::None) : std::nullopt;
        label.SetText(std::move(text));
    }

    Label& LabelElement() { return label; }
    /// The part that shows and edits the value.
    Element& Input() { return input; }

protected:
    explicit Field(std::string labelText) {
        AddClass("ui-field");
        label.AddClass("ui-field-label");
        input.AddClass("ui-field-input");
        SetLabelText(std::move(labelText));
    }

    /// The nearest value that the field can hold.
    virtual T Accepted(T wanted) const { return wanted; }

private:
    Label& label = AddPart<Label>();
    Element& input = AddPart("input");
    T value{};
};

/// A box that a click ticks or clears, with a text beside it.
class Toggle : public Field<bool> {
public:
    explicit Toggle(std::string label = {});

    const std::string& Text() const { return caption.Text(); }
    void SetText(std::string value) { caption.SetText(std::move(value)); }
    /// Shows an arrow that points right or down in place of the box.
    void LookLikeAHeader();

    void Update() override;
    bool TakesClicks() const override { return true; }

protected:
    void OnClick() override { SetValue(!Value()); }

private:
    Caption& mark = *Input().AddNew<Caption>("ui-toggle-mark");
    Caption& caption = *Input().AddNew<Caption>("ui-toggle-text");
    bool isHeader = false;
};

/// One line of editable text. Every edit is a change.
class TextField : public Field<std::string> {
public:
    explicit TextField(std::string label = {}) : Field(std::move(label)) { box.SetAsTyped(true); }

    /// The document gives the focus to the field that was pressed last, and then passes it the presses, the
    /// drags and the keystrokes.
    void SetFocused(bool focused);
    /// Puts the caret at that point of the panel; the second press of a double click selects a word, and
    /// Shift widens the selection to there.
    void Press(Vec2 panelPoint, Modifiers held);
    void Edit(const InputEvent& keystroke);
    /// Empty while the field has no focus.
    const std::optional<LineSelection>& Selection() const { return selection; }

    void Update() override;
    bool TakesClicks() const override { return true; }
    DragStart TakesDrags() const override { return DragStart::AfterSlip; }
    /// Moves the caret there and leaves the other end of the selection.
    void Drag(Vec2 panelPoint, Vec2 delta) override;

private:
    Caption& box = *Input().AddNew<Caption>("ui-box");
    std::optional<LineSelection> selection;
    DoubleClicks clicks;
};

/// A horizontal track whose value always lies in its range.
class Slider : public Field<float> {
public:
    explicit Slider(std::string label = {}, float low = 0, float high = 1);

    float LowValue() const { return low; }
    float HighValue() const { return high; }
    /// A value that the new range leaves out moves into it, as a change.
    void SetRange(float newLow, float newHigh);

    void Update() override;

private:
    float Accepted(float wanted) const override;

    Track& track = *Input().AddNew<Track>(FlexDirection::Row);
    float low = 0;
    float high = 1;
};

/// One of a list of texts, at first the first.
class DropdownField : public Field<std::string> {
public:
    explicit DropdownField(std::string label = {}, std::vector<std::string> choices = {});

    const std::vector<std::string>& Choices() const { return choices; }
    /// Selects the first without an event.
    void SetChoices(std::vector<std::string> value);

    void Update() override { box.SetText(Value()); }
    bool TakesClicks() const override { return true; }

private:
    /// Opens the list of choices above everything else in the tree.
    void OnClick() override;

    Caption& box = *Input().AddNew<Caption>("ui-box");
    std::vector<std::string> choices;
};

/// A caption that opens and closes its content. It starts closed.
class Foldout : public Element {
public:
    explicit Foldout(std::string text = {});

    base::Event<bool> ValueChanged;

    const std::string& Text() const { return header.Text(); }
    void SetText(std::string text) { header.SetText(std::move(text)); }

    /// Whether it is open.
    bool Value() const { return header.Value(); }
    void SetValue(bool open) { header.SetValue(open); }
    void SetValueWithoutNotify(bool open);

    Toggle& Header() { return header; }

private:
    Toggle& header = AddPart<Toggle>();
};

}  // namespace engine::document
