#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/element.h"

namespace engine::document {

/// An element that shows text, which may hold line breaks and <color=…> tags.
class TextElement : public Element {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

protected:
    explicit TextElement(std::string text) : text(std::move(text)) {}

private:
    std::string text;
};

/// Text that wraps. An empty label keeps the height of one line.
class Label : public TextElement {
public:
    explicit Label(std::string text = {}) : TextElement(std::move(text)) {}
};

/// Text to click on. It is no label and holds none.
class Button : public TextElement {
public:
    explicit Button(std::string text = {}, std::function<void()> onClick = {});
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
    explicit Field(std::string labelText) { SetLabelText(std::move(labelText)); }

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
    explicit Toggle(std::string label = {}) : Field(std::move(label)) {}

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

protected:
    void OnClick() override { SetValue(!Value()); }

private:
    std::string text;
};

/// One line of editable text. Every edit is a change.
class TextField : public Field<std::string> {
public:
    explicit TextField(std::string label = {}) : Field(std::move(label)) {}
};

/// A horizontal track whose value always lies in its range.
class Slider : public Field<float> {
public:
    explicit Slider(std::string label = {}, float low = 0, float high = 1);

    float LowValue() const { return low; }
    float HighValue() const { return high; }
    /// A value that the new range leaves out moves into it, as a change.
    void SetRange(float newLow, float newHigh);

private:
    float Accepted(float wanted) const override;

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

private:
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

/// A window onto content that may be taller than it.
class ScrollView : public Element {
public:
    explicit ScrollView(std::string name = {});

    bool showsHorizontalScroller = true;
    Vec2 scrollOffset;  ///< Panel units from the content's top left; layout keeps it within the content.

    /// Asks the next layout to bring `child` into view.
    void ScrollTo(const ElementPtr& child) { scrollTarget = child; }
    /// The child asked for, if any; the request ends with this call.
    ElementPtr TakeScrollTarget() { return std::exchange(scrollTarget, {}).lock(); }

private:
    std::weak_ptr<Element> scrollTarget;
};

}  // namespace engine::document
