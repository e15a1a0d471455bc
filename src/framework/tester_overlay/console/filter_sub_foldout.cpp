/*
 * Builds groups of remembered option toggles and keeps the list of texts that are switched on. A
 * toggle's handler edits that list, stores the option's state and raises onChanged, on which the
 * owner reads CurrentFilter again. The text group adds a custom text that shares the list with the
 * options, so removals check whether an option still needs it. The colour group also copies each
 * toggle's state into its configuration entry.
 */
#include "framework/tester_overlay/console/filter_sub_foldout.h"

#include <algorithm>

#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/prefs_param.h"

namespace Quorvel::VazezaDID::Foldouts {

using Configuration::BoolParam;
using Configuration::StringParam;

// Building waits for the first call because a base constructor could not reach the derived Build,
// Name and GetFilterOptions. The controls are null until then, so subscribe to onChanged before or
// after, but read toggles only after.
doc::ElementPtr FilterSubFoldout::GetVisualElement() {
    if (!content) Build();
    return content;
}

void FilterSubFoldout::Build() {
    content = factory.GetSubFoldout(Name());
    const std::vector<std::string> options = GetFilterOptions();
    enableToggle = factory.GetToggle(
        "Enabled",
        [this, life = Life()](bool value) {
            if (life.IsAlive()) OnEnabledSwitched(value);
        },
        false);
    content->Add(enableToggle);
    factory.AddLabelTo("Filters:", *content);
    for (const std::string& option : options) {
        // The key joins option and group name, so "Engine" is remembered apart as
        // "EnginePreconfigured Filters" and "EngineCustom colors". Renaming a group loses its
        // stored states. An option with no stored state starts on.
        const bool on = BoolParam(StoredKey(option), defaultFilterValue).Value();
        const auto toggle = factory.GetToggle(
            option,
            [this, life = Life(), option](bool value) {
                if (!life.IsAlive()) return;
                value ? Append(option) : Remove(option);
                BoolParam(StoredKey(option), defaultFilterValue).SetValue(value);
                onChanged.Raise();
            },
            on);
        toggle->SetEnabled(false);
        content->Add(toggle);
        createdToggles.push_back(toggle);
        // Listed although the group starts disabled; CurrentFilter hides the list until then.
        if (on) currentFilter.push_back(option);
    }
}

void FilterSubFoldout::OnEnabledSwitched(bool value) {
    enabled = value;
    for (const auto& toggle : createdToggles) toggle->SetEnabled(value);
    // Brings the list back in line with the toggles. Append skips texts already held, so switching
    // the group repeatedly adds no duplicates.
    for (const auto& toggle : createdToggles)
        toggle->Value() ? Append(toggle->LabelText()) : Remove(toggle->LabelText());
    onChanged.Raise();
}

void FilterSubFoldout::Append(const std::string& text) {
    if (!Holds(text)) currentFilter.push_back(text);
}

void FilterSubFoldout::Remove(const std::string& text) {
    std::erase(currentFilter, text);
}

bool FilterSubFoldout::Holds(const std::string& text) const {
    return std::ranges::find(currentFilter, text) != currentFilter.end();
}

std::vector<std::string> StringFilter::GetFilterOptions() {
    if (!config.settings) {
        Log::Error("no settings");
        return {};
    }
    std::vector<std::string> options;
    for (const std::string& text : config.settings->predefinedFilters) {
        if (!text.empty()) options.push_back(text);
    }
    return options;
}

void StringFilter::Build() {
    // The base must build first: it creates `content` and the option toggles used below.
    FilterSubFoldout::Build();
    content->SetText(label);
    // The stored text comes back, but "Use Custom Filter" starts off, so it filters nothing until
    // that is switched on or the text is edited.
    customField = factory.GetTextField("Custom:", StringParam(std::string(CustomFilterKey), "").Value(), {});
    customField->ValueChangedFrom.Subscribe(this, &StringFilter::OnCustomEdited);
    useCustom = factory.GetToggle(
        "Use Custom Filter",
        [this, life = Life()](bool on) {
            if (!life.IsAlive()) return;
            onChanged.Raise();
            const std::string& text = customField->Value();
            // Switching off keeps the text if an option that is on holds the same one; otherwise
            // that option would stop filtering while still shown as on.
            if (!text.empty()) on ? Append(text) : (IsHeldByOption(text) ? void() : Remove(text));
            onChanged.Raise();
        },
        false);
    useCustom->style.margin.left = 4;
    for (const auto& control : {doc::ElementPtr(customField), doc::ElementPtr(useCustom)}) {
        control->SetEnabled(false);
        content->Add(control);
    }
}

void StringFilter::OnEnabledSwitched(bool value) {
    FilterSubFoldout::OnEnabledSwitched(value);
    const std::string& text = customField->Value();
    // The base call removes the texts of options that are off. If the custom text is "error" and
    // the option "error" is off, it has just been removed and is put back here.
    if (useCustom->Value() && !text.empty()) Append(text);
    customField->SetEnabled(value);
    useCustom->SetEnabled(value);
}

void StringFilter::OnCustomEdited(const std::string& now, const std::string& before) {
    useCustom->SetValue(!now.empty());
    if (!now.empty()) Append(now);
    // Drops the previous text, so going from "err" to "erro" leaves only "erro". A text that an
    // enabled option holds stays.
    if (!before.empty() && before != now && !IsHeldByOption(before)) Remove(before);
    onChanged.Raise();
    StringParam(std::string(CustomFilterKey)).SetValue(now);
}

bool StringFilter::IsHeldByOption(const std::string& text) const {
    return std::ranges::any_of(
        createdToggles, [&](const auto& toggle) { return toggle->Value() && toggle->LabelText() == text; });
}

std::vector<std::string> ColorSubFilter::GetFilterOptions() {
    if (!config.settings) {
        Log::Error("[VazezaDID] no settings");
        return {};
    }
    std::vector<std::string> options;
    for (const auto& filter : config.settings->colorFilters) options.push_back(filter.filterString);
    return options;
}

void ColorSubFilter::Build() {
    FilterSubFoldout::Build();
    if (!config.settings || config.settings->colorFilters.empty()) {
        factory.AddLabelTo("No color filtering presets found.", *content);
        factory.AddLabelTo("Please add color filters in config node", *content);
        // OnEnabledSwitched leads to AnyColorEnabled, which reads the settings unchecked; hiding
        // the toggle keeps the tester from getting there without presets.
        enableToggle->style.display = doc::Display::None;
        return;
    }
    auto& entries = config.settings->colorFilters;
    for (const auto& toggle : createdToggles) {
        // Finds the first match, so presets with equal texts share the first one's colour and
        // entry.
        const auto entry = std::ranges::find(entries, toggle->LabelText(),
                                             &Configuration::ColorFilterConfiguration::filterString);
        if (entry == entries.end()) continue;
        auto& swatch = *toggle->AddNew("swatch");
        swatch.pickable = false;
        swatch.style = {.width = SwatchWidth,
                        .position = doc::Position::Absolute,
                        .offset = {.left = 2, .top = 1, .bottom = 1},
                        .backgroundColor = entry->color,
                        .borderRadius = 2};
        toggle->style.padding.left = ToggleIndent;
        // An index, unlike an iterator, survives a reallocation of the vector; the handler checks
        // it against the size in case the list has shrunk.
        const std::size_t index = static_cast<std::size_t>(entry - entries.begin());
        entry->enabled = toggle->Value();
        // The option's own handler ran first, with the entry as it was.
        toggle->ValueChanged.Subscribe(this, [this, index](bool on) {
            if (index < config.settings->colorFilters.size())
                config.settings->colorFilters[index].enabled = on;
            onChanged.Raise();
        });
    }
}

void ColorSubFilter::OnEnabledSwitched(bool value) {
    FilterSubFoldout::OnEnabledSwitched(value);
    // Narrows what the base has just set: with every preset off, the group counts as disabled
    // although its toggle is on. Listeners heard the wider state first, hence the second event.
    enabled = value && AnyColorEnabled();
    config.enableColorFiltering = enabled;
    onChanged.Raise();
}

bool ColorSubFilter::AnyColorEnabled() const {
    return std::ranges::any_of(config.settings->colorFilters,
                               &Configuration::ColorFilterConfiguration::enabled);
}

}  // namespace Quorvel::VazezaDID::Foldouts
