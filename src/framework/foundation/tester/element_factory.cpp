/*
 * Supplies the part of the widget factory that needs no knowledge of how widgets are made. The
 * `Add…` methods call the matching `Get…` method, which is often left to a derived class, and
 * attach the result to the content or to a given target. Convenience overloads reorder arguments
 * or work out defaults before they reach those same methods. Caption and expansion queries inspect
 * the content's actual type, and the repeated actions use the expansion state to skip work on
 * closed pages.
 */
#include "framework/foundation/tester/element_factory.h"

#include <algorithm>

namespace Quorvel::VazezaDID {
namespace {

// For widgets that come as a handle instead of an element: the handle's visual element goes into
// the target, and the caller gets the handle back to update the widget later.
template <class Handle>
std::shared_ptr<Handle> Place(std::shared_ptr<Handle> handle, doc::Element& target) {
    target.Add(handle->GetVisualElement());
    return handle;
}

// Attaches the child factory's content, not the factory, and returns the same reference so that
// the caller can go on to fill it.
IElementFactory& Place(IElementFactory& child, doc::Element& target) {
    target.Add(child.Content());
    return child;
}

}  // namespace

// Tries the content as a foldout, then a button, then a toggle. `SetText` uses the same order, so
// both reach the same caption; a new captioned type has to be added to both.
std::string IElementFactory::Text() const {
    if (const auto foldout = Foldout()) return foldout->Text();
    if (const auto* button = dynamic_cast<doc::Button*>(Content().get())) return button->Text();
    if (const auto* toggle = dynamic_cast<doc::Toggle*>(Content().get())) return toggle->LabelText();
    return {};
}

void IElementFactory::SetText(std::string text) {
    if (const auto foldout = Foldout()) return foldout->SetText(std::move(text));
    if (auto* button = dynamic_cast<doc::Button*>(Content().get())) return button->SetText(std::move(text));
    if (auto* toggle = dynamic_cast<doc::Toggle*>(Content().get()))
        return toggle->SetLabelText(std::move(text));
}

std::shared_ptr<doc::Foldout> IElementFactory::Foldout() const {
    return std::dynamic_pointer_cast<doc::Foldout>(Content());
}

bool IElementFactory::IsExpanded() const {
    // A content that is no foldout counts as closed.
    return Foldout() && Foldout()->Value();
}

void IElementFactory::SetIsExpanded(bool expanded) {
    if (Foldout()) Foldout()->SetValue(expanded);
}

bool IElementFactory::IsBranchExpanded() const {
    // Walks up through the parents and stops at the first closed one. An open foldout inside a
    // closed one gives false, and so does a factory whose content is no foldout, or one placed
    // below it. The page's own factory has no parent and ends the walk.
    return IsExpanded() && (!ParentFactory() || ParentFactory()->IsBranchExpanded());
}

void IElementFactory::Clear() {
    // Removes the children but leaves the content in place, so the factory can fill it again.
    Content()->Clear();
}

void IElementFactory::Add(doc::ElementPtr element) {
    Content()->Add(std::move(element));
}

void IElementFactory::ExecuteEvery(Action toExecute, int intervalMs, bool onlyWhenExpanded) {
    if (!toExecute) return;
    // The tick holds a life token beside `this`. The token is tested first, so a tick that comes
    // after the factory is gone ends before it touches `this`.
    const auto tick = [this, life = Life(), toExecute = std::move(toExecute), onlyWhenExpanded] {
        // The expansion is checked at each tick, not once at the start. With `onlyWhenExpanded`,
        // closing a foldout above pauses the action and opening it again resumes it, while the
        // schedule itself keeps running.
        if (life.IsAlive() && (!onlyWhenExpanded || IsBranchExpanded())) toExecute();
    };
    Content()->ScheduleEvery(tick, intervalMs);
}

std::shared_ptr<doc::Toggle> IElementFactory::GetToggle(std::string label, bool defaultValue,
                                                        OnChanged<bool> onChanged) {
    return GetToggle(std::move(label), std::move(onChanged), defaultValue);
}

std::shared_ptr<doc::Slider> IElementFactory::GetSlider(std::string label, float lowValue, float highValue,
                                                        float currentValue, OnChanged<float> onChanged) {
    const auto slider = GetSlider(std::move(label));
    // The range is set before the value because the plain slider starts with 0 to 1, and
    // `currentValue` may lie outside that.
    slider->SetRange(lowValue, highValue);
    slider->SetValue(currentValue);
    // Subscribed last, so setting the opening value above does not run the callback.
    if (onChanged) slider->ValueChanged.Subscribe(nullptr, std::move(onChanged));
    return slider;
}

std::shared_ptr<doc::Slider> IElementFactory::GetSlider(std::string label, float defaultValue,
                                                        OnChanged<float> onChanged) {
    // A default of 0.4 keeps the range 0 to 1, 2.5 gives 0 to 2.5, and -3 gives -3 to 1.
    return GetSlider(std::move(label), std::min(defaultValue, 0.f), std::max(defaultValue, 1.f), defaultValue,
                     std::move(onChanged));
}

doc::ElementPtr IElementFactory::GetCopiableValue(std::string label, std::optional<std::string> value) {
    return GetValueLabel(std::move(label), std::move(value), true);
}

IElementFactory& IElementFactory::AddSubFactory(std::string name) {
    // The child's content joins this factory's content at once, so widgets added to the returned
    // factory later appear nested inside it.
    return Place(GetSubFactory(std::move(name)), *Content());
}

IElementFactory& IElementFactory::AddRow(std::string name) {
    return Place(GetRow(std::move(name)), *Content());
}

std::shared_ptr<doc::Label> IElementFactory::AddLabel(std::string label) {
    // `Add` hands the new widget back with its own type, so the caller can keep it and change it
    // later.
    return Content()->Add(GetLabel(std::move(label)));
}

std::shared_ptr<doc::Button> IElementFactory::AddButton(std::string label, Action onClick) {
    return Content()->Add(GetButton(std::move(label), std::move(onClick)));
}

std::shared_ptr<doc::Toggle> IElementFactory::AddToggle(std::string label, OnChanged<bool> onChanged,
                                                        bool defaultValue) {
    return Content()->Add(GetToggle(std::move(label), std::move(onChanged), defaultValue));
}

std::shared_ptr<doc::Toggle> IElementFactory::AddToggle(std::string label, bool defaultValue,
                                                        OnChanged<bool> onChanged) {
    return Content()->Add(GetToggle(std::move(label), defaultValue, std::move(onChanged)));
}

std::shared_ptr<doc::TextField> IElementFactory::AddTextField(std::string label, std::string initialValue,
                                                              OnChanged<std::string> onChanged) {
    return Content()->Add(GetTextField(std::move(label), std::move(initialValue), std::move(onChanged)));
}

std::shared_ptr<doc::Slider> IElementFactory::AddSlider(std::string label) {
    return Content()->Add(GetSlider(std::move(label)));
}

std::shared_ptr<doc::Slider> IElementFactory::AddSlider(std::string label, float defaultValue,
                                                        OnChanged<float> onChanged) {
    return Content()->Add(GetSlider(std::move(label), defaultValue, std::move(onChanged)));
}

std::shared_ptr<doc::Slider> IElementFactory::AddSlider(std::string label, float lowValue, float highValue,
                                                        float defaultValue, OnChanged<float> onChanged) {
    return Content()->Add(
        GetSlider(std::move(label), lowValue, highValue, defaultValue, std::move(onChanged)));
}

std::shared_ptr<doc::DropdownField> IElementFactory::AddDropdownField(std::string label,
                                                                      OnChanged<std::string> onChanged,
                                                                      std::vector<std::string> choices) {
    return Content()->Add(GetDropdownField(std::move(label), std::move(onChanged), std::move(choices)));
}

std::shared_ptr<doc::Foldout> IElementFactory::AddSubFoldout(std::string name) {
    return Content()->Add(GetSubFoldout(std::move(name)));
}

std::shared_ptr<doc::Foldout> IElementFactory::AddConfirmation(std::string foldoutName, Action confirmed) {
    return Content()->Add(GetConfirmation(std::move(foldoutName), std::move(confirmed)));
}

doc::ElementPtr IElementFactory::AddValueLabel(std::string label, std::optional<std::string> value,
                                               bool copyable) {
    return Content()->Add(GetValueLabel(std::move(label), std::move(value), copyable));
}

doc::ElementPtr IElementFactory::AddCopiableValue(std::string label, std::optional<std::string> value) {
    // Always asks for the "Copy" button, whereas `AddValueLabel` leaves it out by default.
    return Content()->Add(GetCopiableValue(std::move(label), std::move(value)));
}

std::shared_ptr<Elements::IBoolStatusDisplay> IElementFactory::AddBoolStatus(std::string name, bool value) {
    // Status displays, progress bars and log foldouts come as handles, so they go through `Place`
    // instead of straight into the content.
    return Place(GetBoolStatus(std::move(name), value), *Content());
}

std::shared_ptr<Elements::IProgressBar> IElementFactory::AddProgressBar(std::string name) {
    return Place(GetProgressBar(std::move(name)), *Content());
}

std::shared_ptr<Foldouts::ILogFoldout> IElementFactory::AddLogFoldout(std::string name) {
    return Place(GetLogFoldout(std::move(name)), *Content());
}

doc::ElementPtr IElementFactory::AddRoundedBox() {
    return Content()->Add(GetRoundedBox());
}

std::shared_ptr<doc::Label> IElementFactory::AddLabelTo(std::string text, doc::Element& target) {
    // This factory makes the widget but its own content stays as it is. The target can be, for
    // example, the box that `AddRoundedBox` returned.
    return target.Add(GetLabel(std::move(text)));
}

std::shared_ptr<doc::Button> IElementFactory::AddButtonTo(std::string text, Action onClick,
                                                          doc::Element& target) {
    return target.Add(GetButton(std::move(text), std::move(onClick)));
}

std::shared_ptr<Elements::IProgressBar> IElementFactory::AddProgressBarTo(std::string text,
                                                                          doc::Element& target) {
    return Place(GetProgressBar(std::move(text)), target);
}

std::shared_ptr<Foldouts::ILogFoldout> IElementFactory::AddLogFoldoutTo(std::string text,
                                                                        doc::Element& target) {
    return Place(GetLogFoldout(std::move(text)), target);
}

}  // namespace Quorvel::VazezaDID
