/*
 * Builds the overlay's widgets and the tree of factories through which pages lay them out. A
 * page's own factory wraps its foldout; sub-factories and rows hang below it, kept by their parent
 * and pointing back weakly, and result messages climb that chain to a factory with a log target.
 * The getters create and wire a widget but leave placing it to the caller. Each factory is made in
 * two steps: it first goes into a shared pointer and then subscribes to the service's hiding,
 * because the subscription holds such a pointer.
 */
#include "framework/foundation/tester/foldout_factory.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/foundation/tester/overlay_service.h"
#include "framework/foundation/tester/overlay_widgets.h"
#include "framework/foundation/tester/prefs_param.h"

namespace Quorvel::VazezaDID::Foldouts {
namespace {

// Marks the button of the state not in force. Only the look changes: pressing the lit button still
// runs its action again.
constexpr float DimmedButtonOpacity = 0.4f;

/// Shows the slider's value as it is at each layout, and at each change for those who read it sooner.
class SliderValueLabel final : public doc::Label {
public:
    explicit SliderValueLabel(doc::Slider& slider) : slider(&slider) {
        AddClass("sliderValueLabel");
        pickable = false;
        Refresh();
        slider.ValueChanged.Subscribe(this, [this](float) { Refresh(); });
    }

    // A value set without notification reaches no subscriber, so this call brings the text up to
    // date after `GetSlider` loads a stored value.
    void Update() override { Refresh(); }

private:
    void Refresh() { SetText(base::ExactText(slider->Value())); }

    // A plain pointer, because the slider owns the label as its child and a shared one would keep
    // both alive.
    doc::Slider* slider;  ///< Holds this label.
};

std::shared_ptr<doc::Element> RowElement() {
    auto row = std::make_shared<doc::Element>();
    row->style.flexDirection = doc::FlexDirection::Row;
    return row;
}

}  // namespace

// A null `content` gives a fresh empty element. The parent must already be held by a shared
// pointer, or `weak_from_this` yields an empty link and `LogResult` cannot climb.
ElementFactory::ElementFactory(std::string name, doc::ElementPtr content, ElementFactory* parent)
    : labelText(std::move(name)), content(content ? std::move(content) : std::make_shared<doc::Element>()) {
    if (parent) this->parent = parent->weak_from_this();
}

std::shared_ptr<ElementFactory> ElementFactory::Create(std::string name) {
    std::shared_ptr<ElementFactory> factory(new ElementFactory(std::move(name), nullptr, nullptr));
    factory->ListenForHiding();
    return factory;
}

std::shared_ptr<ElementFactory> ElementFactory::Create(doc::ElementPtr content, ElementFactory* parent) {
    std::shared_ptr<ElementFactory> factory(new ElementFactory({}, std::move(content), parent));
    factory->ListenForHiding();
    return factory;
}

// Returns a reference that stays valid while the parent lives, since nothing takes entries out of
// `children`. With a null parent nothing is stored, and the caller's own pointer has to keep the
// child.
template <class Factory>
Factory& ElementFactory::Adopt(ElementFactory* parent, std::shared_ptr<Factory> child) {
    if (parent) parent->children.push_back(child);
    return *child;
}

// Must run after construction, as `shared_from_this` throws while no shared pointer holds the
// object. Without an overlay service there is no subscription, and the factory lives only as long
// as its owners hold it.
void ElementFactory::ListenForHiding() {
    auto* service = Core::GetService<IVazezaDIDService>();
    if (!service) return;
    // The handler needs its own id to unsubscribe, but the id is known only once `Subscribe` has
    // returned; the shared slot is captured empty and filled afterwards.
    const auto id = std::make_shared<base::SubscriptionId>();
    *id = service->Hidden.Subscribe(nullptr, [self = shared_from_this(), id, service] {
        // Raised before the count is read, so that owners who let go in response no longer count.
        // At 1 the handler's `self` is the last pointer; a child still in its parent's `children`
        // counts at least 2 and stays subscribed.
        self->Destroyed.Raise();
        if (self.use_count() == 1) service->Hidden.Unsubscribe(*id);
    });
}

// Climbs until a factory has a `logTarget`; that one shows the line and tags the log with its own
// `labelText`. From a row on the page "Audio", "done" is logged as "[Audio] done". With no target
// above, the topmost factory still writes to the log.
void ElementFactory::LogResult(const std::string& message) {
    if (!logTarget) {
        if (IElementFactory* above = ParentFactory()) return above->LogResult(message);
    } else {
        logTarget->Add(GetLabel(message));
    }
    base::LogInfo("[" + labelText + "] " + message);
}

IElementFactory& ElementFactory::GetSubFactory(std::string name) {
    return GetFactory(GetSubFoldout(std::move(name)));
}

IElementFactory& ElementFactory::GetFactory(doc::ElementPtr element) {
    return Adopt(this, Create(std::move(element), this));
}

IElementFactory& ElementFactory::GetRow(std::string name) {
    return Adopt(this, RowFactory::Create(std::move(name), this));
}

std::shared_ptr<doc::Label> ElementFactory::GetLabel(std::string label) {
    return std::make_shared<doc::Label>(std::move(label));
}

std::shared_ptr<doc::Button> ElementFactory::GetButton(std::string label, Action onClick) {
    return std::make_shared<doc::Button>(std::move(label), std::move(onClick));
}

std::shared_ptr<doc::Toggle> ElementFactory::GetToggle(std::string label, OnChanged<bool> onChanged,
                                                       bool defaultValue) {
    auto toggle = std::make_shared<doc::Toggle>(std::move(label));
    toggle->AddClass("toggleNested");
    // Set before the subscription and without notification, so the starting value does not reach
    // `onChanged`.
    toggle->SetValueWithoutNotify(defaultValue);
    if (onChanged) toggle->ValueChanged.Subscribe(nullptr, std::move(onChanged));
    return toggle;
}

// The lambda shares ownership of the stored setting and so keeps it for as long as the toggle may
// change. The callback runs before the save, the reverse of the stored slider's order.
std::shared_ptr<doc::Toggle> ElementFactory::GetToggle(std::string label, std::string prefKey,
                                                       OnChanged<bool> onChanged, bool defaultValue) {
    auto stored = std::make_shared<Configuration::BoolParam>(prefKey, defaultValue);
    const bool start = stored->Value();
    return GetToggle(
        std::move(label),
        [stored, onChanged = std::move(onChanged)](bool value) {
            if (onChanged) onChanged(value);
            stored->SaveValue(value);
        },
        start);
}

std::shared_ptr<doc::TextField> ElementFactory::GetTextField(std::string label, std::string initialValue,
                                                             OnChanged<std::string> onChanged) {
    auto field = std::make_shared<doc::TextField>(std::move(label));
    field->SetValueWithoutNotify(std::move(initialValue));
    if (onChanged) field->ValueChanged.Subscribe(nullptr, std::move(onChanged));
    return field;
}

std::shared_ptr<doc::Slider> ElementFactory::GetSlider(std::string label) {
    auto slider = std::make_shared<doc::Slider>(std::move(label), 0.f, 1.f);
    slider->AddClass("sliderValue");
    slider->LabelElement().AddClass("sliderLabel");
    slider->AddNew<SliderValueLabel>(*slider);
    return slider;
}

std::shared_ptr<doc::Slider> ElementFactory::GetSlider(std::string label, std::string prefKey,
                                                       float defaultValue, OnChanged<float> onChanged) {
    auto stored = std::make_shared<Configuration::FloatParam>(prefKey, defaultValue);
    const float start = stored->Value();
    auto slider = GetSlider(std::move(label));
    // Widens the usual 0..1 just enough to hold the stored value, before that value is set: 3.5
    // gives 0..3.5, and -2 gives -2..1.
    slider->SetRange(std::min(start, slider->LowValue()), std::max(start, slider->HighValue()));
    slider->SetValueWithoutNotify(start);
    slider->ValueChanged.Subscribe(nullptr, [stored, onChanged = std::move(onChanged)](float value) {
        stored->SaveValue(value);
        if (onChanged) onChanged(value);
    });
    return slider;
}

std::shared_ptr<doc::DropdownField> ElementFactory::GetDropdownField(std::string label,
                                                                     OnChanged<std::string> onChanged,
                                                                     std::vector<std::string> choices) {
    auto dropdown = std::make_shared<doc::DropdownField>(std::move(label), std::move(choices));
    dropdown->AddClass("dropdownField");
    if (onChanged) dropdown->ValueChanged.Subscribe(nullptr, std::move(onChanged));
    return dropdown;
}

std::shared_ptr<doc::Foldout> ElementFactory::GetSubFoldout(std::string name) {
    auto foldout = std::make_shared<doc::Foldout>(std::move(name));
    foldout->AddClass("sub-foldout");
    return foldout;
}

std::shared_ptr<doc::Foldout> ElementFactory::GetConfirmation(std::string foldoutName, Action confirmed) {
    auto foldout = GetSubFoldout(std::move(foldoutName));
    // The foldout holds the button and the button its callback, so a shared pointer in there would
    // keep the foldout alive for good.
    const std::weak_ptr<doc::Foldout> weak = foldout;
    AddButtonTo(
        "Cancel",
        [weak] {
            if (const auto open = weak.lock()) open->SetValue(false);
        },
        *foldout)
        ->AddClass("cancel-button");
    AddButtonTo("Confirm", std::move(confirmed), *foldout)->AddClass("confirm-button");
    return foldout;
}

doc::ElementPtr ElementFactory::GetValueLabel(std::string label, std::optional<std::string> value,
                                              bool copyable) {
    auto box = std::make_shared<doc::Element>();
    box->AddClass("valueBox");
    auto& row = *box->Add(RowElement());
    row.AddNew<doc::Label>(std::move(label))->AddClass("dimText");
    // A missing value gets a note and no "Copy" button. An empty string counts as a value and does
    // get the button when `copyable` is set.
    if (!value) {
        box->Add(GetValueLabel("no value"));
        return box;
    }
    if (copyable) {
        // The handler takes its own copy of the text, which has to happen before the label below
        // moves the string out.
        AddButtonTo(
            "Copy", [value = *value] { engine::App().SetClipboard(value); }, row)
            ->AddClass("valueCopy");
    }
    box->AddNew<doc::Label>(std::move(*value));
    return box;
}

std::shared_ptr<doc::Label> ElementFactory::GetValueLabel(std::string text) {
    auto label = GetLabel(std::move(text));
    label->AddClass("valueDescription");
    return label;
}

std::shared_ptr<Elements::IBoolStatusDisplay> ElementFactory::GetBoolStatus(std::string name, bool value) {
    return std::make_shared<Elements::BoolStatusDisplay>(std::move(name), value);
}

std::shared_ptr<Elements::IProgressBar> ElementFactory::GetProgressBar(std::string name) {
    return std::make_shared<Elements::ProgressBar>(*this, std::move(name));
}

std::shared_ptr<ILogFoldout> ElementFactory::GetLogFoldout(std::string name) {
    return LogFoldout::Create(*this, std::move(name), false);
}

doc::ElementPtr ElementFactory::GetRoundedBox() {
    auto box = std::make_shared<doc::Element>();
    box->AddClass("roundedBox");
    return box;
}

std::shared_ptr<doc::Foldout> ElementFactory::GetToolFoldout() {
    auto foldout = std::make_shared<doc::Foldout>(labelText);
    foldout->AddClass("foldout-toolbar");
    return foldout;
}

doc::ElementPtr ElementFactory::GetOnOffToggle(std::string parameterName, bool defaultValue, Action onAction,
                                               Action offAction) {
    const auto row = RowFactory::Create(parameterName, this);
    // The parent's hold keeps `weakRow` lockable for later clicks. Without it the row factory
    // could go after a hiding, and the buttons would change while the caption stood still.
    Adopt(this, row);
    // The spacer gives way, so that the caption stays on one line.
    row->label->style.flexShrink = 0;
    row->Content()->AddNew<doc::Element>()->style.width = doc::Percent(100);
    const auto on = row->AddButton("On", {});
    const auto off = row->AddButton("Off", {});
    on->AddClass("onButton");
    off->AddClass("offButton");
    // The buttons belong to the row's element, so they may refer to each other.
    const auto show = [weakRow = std::weak_ptr(row), on = on.get(), off = off.get(),
                       parameterName](bool state) {
        on->style.opacity = state ? 1 : DimmedButtonOpacity;
        off->style.opacity = state ? DimmedButtonOpacity : 1;
        if (const auto caption = weakRow.lock())
            caption->SetText(parameterName + base::Format(" : {0}", state));
    };
    on->Clicked.Subscribe(nullptr, [show, onAction = std::move(onAction)] {
        if (onAction) onAction();
        show(true);
    });
    off->Clicked.Subscribe(nullptr, [show, offAction = std::move(offAction)] {
        if (offAction) offAction();
        show(false);
    });
    // Sets the first look without running an action: for "Fog" and true the caption becomes "Fog :
    // True", "On" is opaque and "Off" is at 0.4.
    show(defaultValue);
    return row->Content();
}

doc::ElementPtr ElementFactory::AddOnOffToggle(std::string parameterName, bool defaultValue, Action onAction,
                                               Action offAction) {
    return Content()->Add(
        GetOnOffToggle(std::move(parameterName), defaultValue, std::move(onAction), std::move(offAction)));
}

FoldoutFactory::FoldoutFactory(std::string name) : ElementFactory(name, nullptr, nullptr) {}

std::shared_ptr<FoldoutFactory> FoldoutFactory::Create(const IVazezaDIDFoldout& page) {
    std::shared_ptr<FoldoutFactory> factory(new FoldoutFactory(page.Name()));
    // The foldout needs `labelText`, so it is made after construction and replaces the
    // constructor's empty element. As both log target and content, it takes result lines in among
    // the page's widgets.
    factory->logTarget = factory->GetToolFoldout();
    factory->content = factory->logTarget;
    factory->ListenForHiding();
    return factory;
}

RowFactory::RowFactory(doc::ElementPtr row, ElementFactory* parent)
    : ElementFactory({}, std::move(row), parent), label(std::make_shared<doc::Label>()) {}

std::shared_ptr<RowFactory> RowFactory::Create(std::string name, ElementFactory* parent) {
    auto row = RowElement();
    row->AddClass("rowClass");
    std::shared_ptr<RowFactory> factory(new RowFactory(row, parent));
    row->Add(factory->label);
    factory->SetText(std::move(name));
    factory->ListenForHiding();
    return factory;
}

std::string RowFactory::Text() const {
    return label->Text();
}

void RowFactory::SetText(std::string text) {
    // Tested before the text is moved away. An unset `display` leaves the choice to the style
    // sheet.
    label->style.display = text.empty() ? std::optional(doc::Display::None) : std::nullopt;
    label->SetText(std::move(text));
}

}  // namespace Quorvel::VazezaDID::Foldouts
