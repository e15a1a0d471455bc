#pragma once

#include <list>

#include "framework/foundation/tester/element_factory.h"

namespace tests {

/// An element factory of bare widgets, for reading and driving a tester page without the overlay. A value
/// box, a status and a progress bar each become one label, "name: value".
class PageProbe final : public Quorvel::VazezaDID::IElementFactory {
public:
    using Element = engine::document::Element;

    /// Over an open foldout.
    PageProbe();
    PageProbe(Ptr<Element> content, PageProbe* parent) : content(std::move(content)), parent(parent) {}

    /// The texts of all labels, buttons, fields and foldouts, from the top.
    std::vector<std::string> Texts() const;
    /// Clicks the first button, or else toggle, with this text; throws when there is none.
    void Click(const std::string& text) const;
    /// Runs the page's scheduled work that is due.
    void Update() const { content->RunSchedules(); }

    Ptr<Element> Content() const override { return content; }
    IElementFactory* ParentFactory() const override { return parent; }
    void LogResult(const std::string& message) override { AddLabel(message); }

    IElementFactory& GetSubFactory(std::string name) override { return GetFactory(GetSubFoldout(name)); }
    IElementFactory& GetFactory(Ptr<Element> element) override {
        return children.emplace_back(element, this);
    }
    IElementFactory& GetRow(std::string name) override;

    using IElementFactory::GetSlider;
    using IElementFactory::GetToggle;
    Ptr<engine::document::Label> GetLabel(std::string label) override;
    Ptr<engine::document::Button> GetButton(std::string label, Action onClick) override;
    Ptr<engine::document::Toggle> GetToggle(std::string label, OnChanged<bool> onChanged,
                                            bool value) override;
    Ptr<engine::document::Toggle> GetToggle(std::string label, std::string, OnChanged<bool> onChanged,
                                            bool value) override;
    Ptr<engine::document::TextField> GetTextField(std::string label, std::string value,
                                                  OnChanged<std::string> onChanged) override;
    Ptr<engine::document::Slider> GetSlider(std::string label) override;
    Ptr<engine::document::Slider> GetSlider(std::string label, std::string, float value,
                                            OnChanged<float> onChanged) override;
    Ptr<engine::document::DropdownField> GetDropdownField(std::string label, OnChanged<std::string> onChanged,
                                                          std::vector<std::string> choices) override;
    Ptr<engine::document::Foldout> GetSubFoldout(std::string name) override;
    Ptr<engine::document::Foldout> GetConfirmation(std::string name, Action confirmed) override;
    Ptr<Element> GetValueLabel(std::string label, std::optional<std::string> value, bool copyable) override;
    Ptr<Quorvel::VazezaDID::Elements::IBoolStatusDisplay> GetBoolStatus(std::string name,
                                                                        bool value) override;
    Ptr<Quorvel::VazezaDID::Elements::IProgressBar> GetProgressBar(std::string name) override;
    Ptr<Quorvel::VazezaDID::Foldouts::ILogFoldout> GetLogFoldout(std::string name) override;
    Ptr<Element> GetRoundedBox() override { return std::make_shared<Element>(); }

private:
    Ptr<Element> content;
    PageProbe* parent = nullptr;
    std::list<PageProbe> children;
};

}  // namespace tests
