#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/tester/handles.h"

namespace Quorvel::VazezaDID {

/// Builds a tester page's widgets. Each factory wraps one element, its content. `Get…` only makes a widget;
/// `Add…` also appends it to the content, and `Add…To` to another element. Any callback may be empty.
///
/// A factory lives at least as long as its widgets are shown, and owns the factories it makes, so a widget's
/// callback may refer to it. For anything that may come later, subscribe with the factory as the owner.
class IElementFactory : public virtual base::Lifetime {
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;
    using Action = std::function<void()>;
    template <class T>
    using OnChanged = std::function<void(T)>;

    virtual ~IElementFactory() = default;

    base::Event<> Destroyed;  ///< Raised when the overlay is hidden.

    virtual doc::ElementPtr Content() const = 0;
    /// Null for a page's own factory.
    virtual IElementFactory* ParentFactory() const = 0;
    /// Shows the message on the page and writes it to the engine log. Call it on the page's own factory.
    virtual void LogResult(const std::string& message) = 0;

    /// The caption of a content that is a foldout, a button or a toggle; otherwise empty, and not settable.
    virtual std::string Text() const;
    virtual void SetText(std::string text);

    /// The content when it is a foldout, otherwise null.
    Ptr<doc::Foldout> Foldout() const;
    bool IsExpanded() const;
    void SetIsExpanded(bool expanded);
    /// Whether this factory and all above it are open foldouts.
    bool IsBranchExpanded() const;

    void Clear();
    void Add(doc::ElementPtr element);
    /// Repeats `toExecute` in real time for as long as the content is in the overlay.
    void ExecuteEvery(Action toExecute, int intervalMs, bool onlyWhenExpanded = false);

    /// A factory over a new, closed foldout.
    virtual IElementFactory& GetSubFactory(std::string name) = 0;
    virtual IElementFactory& GetFactory(doc::ElementPtr element) = 0;
    /// A factory over a new row that starts with `name`, unless that is empty.
    virtual IElementFactory& GetRow(std::string name) = 0;

    virtual Ptr<doc::Label> GetLabel(std::string label) = 0;
    virtual Ptr<doc::Button> GetButton(std::string label, Action onClick) = 0;
    virtual Ptr<doc::Toggle> GetToggle(std::string label, OnChanged<bool> onChanged, bool defaultValue) = 0;
    /// Keeps its value in the preferences, stored after the callback.
    virtual Ptr<doc::Toggle> GetToggle(std::string label, std::string prefKey, OnChanged<bool> onChanged,
                                       bool defaultValue) = 0;
    Ptr<doc::Toggle> GetToggle(std::string label, bool defaultValue, OnChanged<bool> onChanged);
    virtual Ptr<doc::TextField> GetTextField(std::string label, std::string initialValue = {},
                                             OnChanged<std::string> onChanged = {}) = 0;

    /// From 0 to 1, with its value shown beside it.
    virtual Ptr<doc::Slider> GetSlider(std::string label) = 0;
    /// Keeps its value in the preferences, stored before the callback. The range widens to hold the first
    /// value.
    virtual Ptr<doc::Slider> GetSlider(std::string label, std::string prefKey, float defaultValue,
                                       OnChanged<float> onChanged) = 0;
    Ptr<doc::Slider> GetSlider(std::string label, float lowValue, float highValue, float currentValue,
                               OnChanged<float> onChanged = {});
    /// From 0 to 1, widened to hold `defaultValue`.
    Ptr<doc::Slider> GetSlider(std::string label, float defaultValue, OnChanged<float> onChanged);

    virtual Ptr<doc::DropdownField> GetDropdownField(std::string label, OnChanged<std::string> onChanged,
                                                     std::vector<std::string> choices) = 0;
    virtual Ptr<doc::Foldout> GetSubFoldout(std::string name) = 0;
    /// A closed foldout with a "Cancel" button that closes it and a "Confirm" button that runs `confirmed`.
    virtual Ptr<doc::Foldout> GetConfirmation(std::string foldoutName, Action confirmed) = 0;
    /// A name and a value in a box. An absent value reads "no value" and has no "Copy" button.
    virtual doc::ElementPtr GetValueLabel(std::string label, std::optional<std::string> value,
                                          bool copyable) = 0;
    doc::ElementPtr GetCopiableValue(std::string label, std::optional<std::string> value);
    virtual Ptr<Elements::IBoolStatusDisplay> GetBoolStatus(std::string name, bool value) = 0;
    virtual Ptr<Elements::IProgressBar> GetProgressBar(std::string name) = 0;
    virtual Ptr<Foldouts::ILogFoldout> GetLogFoldout(std::string name) = 0;
    virtual doc::ElementPtr GetRoundedBox() = 0;

    IElementFactory& AddSubFactory(std::string name);
    IElementFactory& AddRow(std::string name = {});
    Ptr<doc::Label> AddLabel(std::string label);
    Ptr<doc::Button> AddButton(std::string label, Action onClick);
    Ptr<doc::Toggle> AddToggle(std::string label, OnChanged<bool> onChanged, bool defaultValue);
    Ptr<doc::Toggle> AddToggle(std::string label, bool defaultValue, OnChanged<bool> onChanged);
    Ptr<doc::TextField> AddTextField(std::string label, std::string initialValue = {},
                                     OnChanged<std::string> onChanged = {});
    Ptr<doc::Slider> AddSlider(std::string label);
    Ptr<doc::Slider> AddSlider(std::string label, float defaultValue, OnChanged<float> onChanged);
    Ptr<doc::Slider> AddSlider(std::string label, float lowValue, float highValue, float defaultValue,
                               OnChanged<float> onChanged = {});
    Ptr<doc::DropdownField> AddDropdownField(std::string label, OnChanged<std::string> onChanged,
                                             std::vector<std::string> choices);
    Ptr<doc::Foldout> AddSubFoldout(std::string name);
    Ptr<doc::Foldout> AddConfirmation(std::string foldoutName, Action confirmed);
    doc::ElementPtr AddValueLabel(std::string label, std::optional<std::string> value, bool copyable = false);
    doc::ElementPtr AddCopiableValue(std::string label, std::optional<std::string> value);
    Ptr<Elements::IBoolStatusDisplay> AddBoolStatus(std::string name, bool value);
    Ptr<Elements::IProgressBar> AddProgressBar(std::string name);
    Ptr<Foldouts::ILogFoldout> AddLogFoldout(std::string name);
    doc::ElementPtr AddRoundedBox();

    Ptr<doc::Label> AddLabelTo(std::string text, doc::Element& target);
    Ptr<doc::Button> AddButtonTo(std::string text, Action onClick, doc::Element& target);
    Ptr<Elements::IProgressBar> AddProgressBarTo(std::string text, doc::Element& target);
    Ptr<Foldouts::ILogFoldout> AddLogFoldoutTo(std::string text, doc::Element& target);
};

}  // namespace Quorvel::VazezaDID
