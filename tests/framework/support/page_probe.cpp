/*
 * Implements the page's element factory with plain document elements, so a test can fill a page,
 * read its texts and click its controls by name. The factory methods return elements whose text
 * shows their state, and fields get their starting value before a handler is attached. Texts and
 * Click then walk the finished element tree, which hangs from a single root foldout.
 */
#include "framework/support/page_probe.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"

namespace tests {
namespace {

using namespace Quorvel::VazezaDID;

// A label that is its own status display: the state is readable from its text as "caption: value".
class StatusLabel final : public doc::Label, public Elements::IBoolStatusDisplay {
public:
    StatusLabel(std::string caption, bool initial) : caption(std::move(caption)) { SetValue(initial); }

    // Needs a shared_ptr that already owns the object, which is why GetBoolStatus creates it with
    // make_shared.
    doc::ElementPtr GetVisualElement() override { return shared_from_this(); }
    bool Value() const override { return value; }
    // Stores the new value while formatting it, so the text and Value cannot differ.
    void SetValue(bool next) override { SetText(base::Format("{0}: {1}", caption, value = next)); }

private:
    std::string caption;
    bool value = false;
};

// Shows a progress bar as text, such as "Load: 50%" for a value of 0.5. The direction, warning and
// active flags are only stored and do not change the text.
class ProgressLabel final : public doc::Label, public Elements::IProgressBar {
public:
    explicit ProgressLabel(std::string text) { SetText(std::move(text)); }

    doc::ElementPtr GetVisualElement() override { return shared_from_this(); }
    std::string Text() const override { return caption; }
    bool RightToLeft() const override { return rightToLeft; }
    void SetRightToLeft(bool next) override { rightToLeft = next; }
    bool IsWarning() const override { return warning; }
    void SetIsWarning(bool next) override { warning = next; }
    bool IsActive() const override { return active; }
    void SetIsActive(bool next) override { active = next; }
    float NormalizedValue() const override { return value; }

    void SetNormalizedValue(float next) override {
        // Values outside the range are cut off: 1.5 becomes 1. The value has to be stored before
        // the text is rebuilt from it.
        value = std::clamp(next, 0.f, 1.f);
        SetText(caption);
    }

    void SetText(std::string text) override {
        caption = std::move(text);
        // The qualified call reaches the label's own method; an unqualified one would call this
        // override without end. The bare caption is kept apart, so a later change of value does
        // not add a second percentage.
        Label::SetText(base::Format("{0}: {1}%", caption, Percent()));
    }

private:
    std::string caption;
    float value = 0;
    bool rightToLeft = false;
    bool warning = false;
    bool active = true;
};

// Each message becomes a label of its own inside the foldout, so Texts finds them one by one. The
// panel sets no limit on their number.
class LogPanel final : public Foldouts::ILogFoldout {
public:
    explicit LogPanel(std::string name) : lines(std::make_shared<doc::Foldout>(std::move(name))) {}

    doc::ElementPtr GetVisualElement() override { return lines; }
    doc::Foldout& Foldout() override { return *lines; }
    void Log(const std::string& message) override { lines->AddNew<doc::Label>(message); }
    void Clear() override { lines->Clear(); }

private:
    std::shared_ptr<doc::Foldout> lines;
};

std::string TextOf(doc::Element& element) {
    // Captions are ruled out before the general text check, so they give no text even where they
    // would pass it. An empty result makes Texts skip the element.
    if (dynamic_cast<doc::Caption*>(&element)) return {};
    if (const auto* text = dynamic_cast<doc::TextElement*>(&element)) return text->Text();
    if (const auto* toggle = dynamic_cast<doc::Toggle*>(&element)) return toggle->Text();
    return "";
}

template <class Field, class T>
std::shared_ptr<Field> Listening(std::shared_ptr<Field> field, T value, std::function<void(T)> onChanged) {
    // The value is set before the handler is attached, so filling a page does not call the handler
    // with the starting value.
    field->SetValue(value);
    // An empty handler is not subscribed. The null owner ties the subscription to no other
    // object's lifetime.
    if (onChanged) field->ValueChanged.Subscribe(nullptr, std::move(onChanged));
    return field;
}

}  // namespace

// GetSubFoldout is called while the object is still being built, which works because it uses none
// of its state.
PageProbe::PageProbe() : content(GetSubFoldout("")) {
    SetIsExpanded(true);
}

std::vector<std::string> PageProbe::Texts() const {
    std::vector<std::string> texts;
    for (const auto& element : content->FindAll()) {
        if (!TextOf(*element).empty()) texts.push_back(TextOf(*element));
    }
    return texts;
}

void PageProbe::Click(const std::string& text) const {
    // Buttons are searched through the whole page before any toggle, so a button wins over a
    // toggle of the same name, wherever it stands. The first exact match is clicked.
    for (const auto& element : content->FindAll()) {
        // Returning at once ends the walk, so a handler that changes the page does not affect the
        // loop.
        if (dynamic_cast<doc::Button*>(element.get()) && TextOf(*element) == text) return element->Click();
    }
    for (const auto& element : content->FindAll()) {
        const auto* toggle = dynamic_cast<doc::Toggle*>(element.get());
        // A toggle can be found by its text or by its label.
        if (toggle && (TextOf(*element) == text || toggle->LabelText() == text)) return element->Click();
    }
    // Throwing makes a misspelt name fail the test instead of clicking nothing.
    throw base::ArgumentException("The page has nothing to click named " + text);
}

IElementFactory& PageProbe::GetRow(std::string name) {
    IElementFactory& row = GetFactory(GetRoundedBox());
    row.AddLabel(name);
    return row;
}

std::shared_ptr<doc::Label> PageProbe::GetLabel(std::string label) {
    return std::make_shared<doc::Label>(label);
}

std::shared_ptr<doc::Button> PageProbe::GetButton(std::string label, Action onClick) {
    return std::make_shared<doc::Button>(label, onClick);
}

std::shared_ptr<doc::Toggle> PageProbe::GetToggle(std::string label, OnChanged<bool> onChanged, bool value) {
    return Listening(std::make_shared<doc::Toggle>(label), value, onChanged);
}

// The second text is not used, so a test cannot find the toggle by it.
std::shared_ptr<doc::Toggle> PageProbe::GetToggle(std::string label, std::string, OnChanged<bool> onChanged,
                                                  bool value) {
    return GetToggle(label, onChanged, value);
}

std::shared_ptr<doc::TextField> PageProbe::GetTextField(std::string label, std::string value,
                                                        OnChanged<std::string> onChanged) {
    return Listening(std::make_shared<doc::TextField>(label), value, onChanged);
}

std::shared_ptr<doc::Slider> PageProbe::GetSlider(std::string label) {
    return std::make_shared<doc::Slider>(label);
}

std::shared_ptr<doc::Slider> PageProbe::GetSlider(std::string label, std::string, float value,
                                                  OnChanged<float> onChanged) {
    return GetSlider(label, value, onChanged);
}

std::shared_ptr<doc::DropdownField> PageProbe::GetDropdownField(std::string label,
                                                                OnChanged<std::string> onChanged,
                                                                std::vector<std::string> choices) {
    const auto field = std::make_shared<doc::DropdownField>(label, choices);
    // Passes the field's own current value back in, so the initial choice stays as it is and only
    // later changes reach the handler.
    return Listening(field, field->Value(), onChanged);
}

std::shared_ptr<doc::Foldout> PageProbe::GetSubFoldout(std::string name) {
    return std::make_shared<doc::Foldout>(name);
}

std::shared_ptr<doc::Foldout> PageProbe::GetConfirmation(std::string name, Action confirmed) {
    const auto foldout = GetSubFoldout(name);
    // The confirming button is there from the start under the name "Confirm". With several
    // confirmations on one page, Click reaches the first.
    AddButtonTo("Confirm", confirmed, *foldout);
    return foldout;
}

doc::ElementPtr PageProbe::GetValueLabel(std::string label, std::optional<std::string> value, bool) {
    // A missing value reads "label: no value", while an empty string leaves nothing after the
    // colon. The flag is ignored.
    return GetLabel(label + ": " + value.value_or("no value"));
}

std::shared_ptr<Elements::IBoolStatusDisplay> PageProbe::GetBoolStatus(std::string name, bool value) {
    return std::make_shared<StatusLabel>(name, value);
}

std::shared_ptr<Elements::IProgressBar> PageProbe::GetProgressBar(std::string name) {
    return std::make_shared<ProgressLabel>(name);
}

std::shared_ptr<Foldouts::ILogFoldout> PageProbe::GetLogFoldout(std::string name) {
    return std::make_shared<LogPanel>(name);
}

}  // namespace tests
