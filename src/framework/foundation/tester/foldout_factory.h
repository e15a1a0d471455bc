#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/tester/element_factory.h"

namespace Quorvel::VazezaDID {
class IVazezaDIDFoldout;
}

namespace Quorvel::VazezaDID::Foldouts {

/// The overlay's builder of page widgets, styled by the overlay's sheet. Factories are held by shared pointer
/// and made with `Create`. A factory owns the factories it makes; they know it only weakly.
///
/// While the overlay service exists, each factory raises `Destroyed` whenever the overlay is hidden. Its
/// subscription keeps it alive, so that a factory dropped while the overlay shows still hears the next
/// hiding; after that, if nobody else holds it, the subscription ends and the factory goes.
class ElementFactory : public IElementFactory, public std::enable_shared_from_this<ElementFactory> {
public:
    /// Over a new, empty container; `name` is what `LogResult` tags its lines with.
    static std::shared_ptr<ElementFactory> Create(std::string name = {});
    /// Over `content`, made by `parent`, which may be null.
    static std::shared_ptr<ElementFactory> Create(doc::ElementPtr content, ElementFactory* parent);

    doc::ElementPtr Content() const override { return content; }
    IElementFactory* ParentFactory() const override { return parent.lock().get(); }
    /// On a factory below a page, the line goes to the page's own factory.
    void LogResult(const std::string& message) override;

    IElementFactory& GetSubFactory(std::string name) override;
    IElementFactory& GetFactory(doc::ElementPtr element) override;
    IElementFactory& GetRow(std::string name) override;

    using IElementFactory::GetSlider;
    using IElementFactory::GetToggle;
    using IElementFactory::GetValueLabel;
    Ptr<doc::Label> GetLabel(std::string label) override;
    Ptr<doc::Button> GetButton(std::string label, Action onClick) override;
    Ptr<doc::Toggle> GetToggle(std::string label, OnChanged<bool> onChanged, bool defaultValue) override;
    Ptr<doc::Toggle> GetToggle(std::string label, std::string prefKey, OnChanged<bool> onChanged,
                               bool defaultValue) override;
    Ptr<doc::TextField> GetTextField(std::string label, std::string initialValue,
                                     OnChanged<std::string> onChanged) override;
    Ptr<doc::Slider> GetSlider(std::string label) override;
    Ptr<doc::Slider> GetSlider(std::string label, std::string prefKey, float defaultValue,
                               OnChanged<float> onChanged) override;
    Ptr<doc::DropdownField> GetDropdownField(std::string label, OnChanged<std::string> onChanged,
                                             std::vector<std::string> choices) override;
    Ptr<doc::Foldout> GetSubFoldout(std::string name) override;
    Ptr<doc::Foldout> GetConfirmation(std::string foldoutName, Action confirmed) override;
    doc::ElementPtr GetValueLabel(std::string label, std::optional<std::string> value,
                                  bool copyable) override;
    Ptr<Elements::IBoolStatusDisplay> GetBoolStatus(std::string name, bool value) override;
    Ptr<Elements::IProgressBar> GetProgressBar(std::string name) override;
    Ptr<ILogFoldout> GetLogFoldout(std::string name) override;
    doc::ElementPtr GetRoundedBox() override;

    /// A closed foldout captioned with the page's name, as a page's own content.
    Ptr<doc::Foldout> GetToolFoldout();
    /// A dimmed note.
    Ptr<doc::Label> GetValueLabel(std::string text);
    /// A row "name : True" with "On" and "Off" buttons; the buttons run their action, then show the state.
    /// The first state runs neither. Not attached.
    doc::ElementPtr GetOnOffToggle(std::string parameterName, bool defaultValue, Action onAction,
                                   Action offAction);
    doc::ElementPtr AddOnOffToggle(std::string parameterName, bool defaultValue, Action onAction,
                                   Action offAction);

protected:
    ElementFactory(std::string name, doc::ElementPtr content, ElementFactory* parent);

    /// Hands the new factory to this one, which keeps it, and to the overlay service.
    template <class Factory>
    static Factory& Adopt(ElementFactory* parent, std::shared_ptr<Factory> child);

    void ListenForHiding();

    std::string labelText;
    doc::ElementPtr logTarget;  ///< Only a page's own factory has one.
    doc::ElementPtr content;

private:
    std::weak_ptr<ElementFactory> parent;
    std::vector<std::shared_ptr<ElementFactory>> children;
};

/// The factory of one page: its content is the page's foldout, captioned with the page's name.
class FoldoutFactory final : public ElementFactory {
public:
    static std::shared_ptr<FoldoutFactory> Create(const IVazezaDIDFoldout& page);

private:
    explicit FoldoutFactory(std::string name);
};

/// A factory that lays its widgets out in one row, after a caption that is hidden while empty.
class RowFactory final : public ElementFactory {
public:
    static std::shared_ptr<RowFactory> Create(std::string name, ElementFactory* parent);

    std::string Text() const override;
    void SetText(std::string text) override;

private:
    friend class ElementFactory;

    RowFactory(doc::ElementPtr row, ElementFactory* parent);

    std::shared_ptr<doc::Label> label;
};

}  // namespace Quorvel::VazezaDID::Foldouts
