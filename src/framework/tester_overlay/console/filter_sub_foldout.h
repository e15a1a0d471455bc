#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/tester/element_factory.h"
#include "framework/tester_overlay/output/console_line_handler.h"

namespace Quorvel::VazezaDID::Foldouts {

/// A folding group of switchable options, of which those switched on make a filter while the group is
/// enabled. Each option remembers its state.
class FilterSubFoldout : public Elements::IGetVisualElement, public base::Lifetime {
public:
    explicit FilterSubFoldout(IElementFactory& factory) : factory(factory) {}

    base::Event<> onChanged;

    doc::ElementPtr GetVisualElement() override;
    /// Empty while the group is disabled.
    std::vector<std::string> CurrentFilter() const {
        return enabled ? currentFilter : std::vector<std::string>();
    }
    bool IsEnabled() const { return enabled; }
    const std::shared_ptr<doc::Toggle>& EnableToggle() const { return enableToggle; }
    const std::vector<std::shared_ptr<doc::Toggle>>& OptionToggles() const { return createdToggles; }

protected:
    virtual std::vector<std::string> GetFilterOptions() = 0;
    virtual std::string Name() const = 0;
    virtual void Build();
    virtual void OnEnabledSwitched(bool value);

    void Append(const std::string& text);
    void Remove(const std::string& text);
    bool Holds(const std::string& text) const;
    std::string StoredKey(const std::string& option) const { return option + Name(); }

    IElementFactory& factory;
    std::shared_ptr<doc::Foldout> content;
    bool enabled = false;
    std::shared_ptr<doc::Toggle> enableToggle;
    std::vector<std::shared_ptr<doc::Toggle>> createdToggles;
    std::vector<std::string> currentFilter;
    bool defaultFilterValue = true;
};

/// "Text match": the configured texts, and one of the tester's own.
class StringFilter final : public FilterSubFoldout {
public:
    static constexpr std::string_view CustomFilterKey = "Custom Filter";

    StringFilter(IElementFactory& factory, Output::ConsoleLineHandlerConfiguration& config, std::string label)
        : FilterSubFoldout(factory), config(config), label(std::move(label)) {}

    const std::shared_ptr<doc::TextField>& CustomField() const { return customField; }
    const std::shared_ptr<doc::Toggle>& UseCustomToggle() const { return useCustom; }

private:
    std::vector<std::string> GetFilterOptions() override;
    std::string Name() const override { return "Preconfigured Filters"; }
    void Build() override;
    void OnEnabledSwitched(bool value) override;
    void OnCustomEdited(const std::string& now, const std::string& before);
    /// Whether an option that is switched on holds the text, which must then stay in the filter.
    bool IsHeldByOption(const std::string& text) const;

    Output::ConsoleLineHandlerConfiguration& config;
    std::string label;
    std::shared_ptr<doc::TextField> customField;
    std::shared_ptr<doc::Toggle> useCustom;
};

/// "Custom colors": the configured colour presets, which colour rows rather than filter them.
class ColorSubFilter final : public FilterSubFoldout {
public:
    ColorSubFilter(IElementFactory& factory, Output::ConsoleLineHandlerConfiguration& config)
        : FilterSubFoldout(factory), config(config) {}

private:
    static constexpr float SwatchWidth = 10;
    static constexpr float ToggleIndent = 20;

    std::vector<std::string> GetFilterOptions() override;
    std::string Name() const override { return "Custom colors"; }
    void Build() override;
    void OnEnabledSwitched(bool value) override;
    bool AnyColorEnabled() const;

    Output::ConsoleLineHandlerConfiguration& config;
};

}  // namespace Quorvel::VazezaDID::Foldouts
