/*
 * Builds the console's page and carries each change of a control to the output panel. Handlers
 * write into the panel's line configuration, then refresh the rows; changes to line numbers, case,
 * inversion or text filters go through UpdateFilters, which rebuilds the whole filter list. The
 * two filter groups report through their onChanged events, and colours take a path of their own
 * because they hide no rows. Line numbers and zoom bounds are kept as preferences and written back
 * to the panel when the page is filled.
 */
#include "framework/tester_overlay/console/console_foldout.h"

#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/prefs_param.h"
#include "framework/tester_overlay/console/filter_sub_foldout.h"
#include "framework/tester_overlay/output/output_panel.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace Quorvel::VazezaDID::Foldouts {
namespace {

using Configuration::BoolParam;
using Configuration::FloatParam;

constexpr std::string_view LineNumbersKey = "Line numbers";
constexpr std::string_view ZoomFromKey = "zoomFrom";
// Keeps the window's length, not its end, whatever the key suggests.
constexpr std::string_view ZoomToKey = "zoomTo";
constexpr int ShortestZoom = 10;

// Null while there is no service; handlers look the panel up again at each use and do nothing to
// it then.
Output::OutputPanel* Panel() {
    auto* service = Core::GetService<VazezaDIDService>();
    return service ? &service->Console() : nullptr;
}

}  // namespace

void ConsoleFoldout::Status(const std::string& text) const {
    if (auto* service = Core::GetService<VazezaDIDService>()) service->DisplayStatus(text);
}

void ConsoleFoldout::FillContent(IElementFactory& factory) {
    Output::OutputPanel* panel = Panel();
    if (!panel) return;
    Output::ConsoleLineHandlerConfiguration& lineConfig = panel->LineConfig();
    // A rebuilt page starts with these switched off, so the panel must too.
    lineConfig.invertFilter = false;
    lineConfig.useMessageZoom = false;

    factory.AddToggle(
        "Show console",
        [](bool shown) {
            if (auto* p = Panel()) p->SetIsVisible(shown);
        },
        panel->IsVisible());
    factory.AddButton("Clear", [this] {
        if (auto* p = Panel()) p->Clear();
        Status("Cleared console");
    });
    factory.AddButton("Clear half of messages", [this] {
        auto* p = Panel();
        Status(p && p->ClearHalf() ? "Cleared half of messages" : "Not enough messages");
    });
    factory.AddButton("Copy to clipboard", [this] {
        if (auto* p = Panel()) p->CopyToClipboard();
        Status("Copied Console to Clipboard");
    });
    factory.AddToggle(
        "Auto scroll",
        [](bool on) {
            if (auto* p = Panel()) p->SetAutoScroll(on);
        },
        true);

    // The panel's current setting serves as the default when no preference is stored.
    const bool numbered = BoolParam(std::string(LineNumbersKey), lineConfig.lineNumbers).Value();
    lineConfig.lineNumbers = numbered;
    factory.Add(factory.GetToggle(
        "Line numbers", "lineNumbers",
        [this, &lineConfig](bool on) {
            lineConfig.lineNumbers = on;
            BoolParam(std::string(LineNumbersKey)).SetValue(on);
            UpdateFilters();
        },
        numbered));
    const auto caseToggle = factory.GetToggle(
        "Case insensitive", "filterCase",
        [this, &lineConfig](bool on) {
            lineConfig.caseInsensitive = on;
            UpdateFilters();
        },
        false);
    // Taken from the toggle rather than from the default passed to it, so that the panel and the
    // control agree.
    lineConfig.caseInsensitive = caseToggle->Value();
    factory.Add(caseToggle);
    factory.AddToggle(
        "Exclude (invert)",
        [this, &lineConfig](bool on) {
            lineConfig.invertFilter = on;
            UpdateFilters();
        },
        false);

    colorFilter = std::make_shared<ColorSubFilter>(factory, lineConfig);
    // The handler is stored in the filter's own event, so a shared pointer here would make the
    // filter own itself and never be freed.
    const auto applyColors = [filter = std::weak_ptr(colorFilter), &lineConfig] {
        const auto colors = filter.lock();
        if (!colors) return;
        // Needs the group enabled and at least one preset on: with the group on and all presets
        // off, colouring stays off.
        lineConfig.enableColorFiltering = colors->IsEnabled() && !colors->CurrentFilter().empty();
        if (auto* p = Panel()) p->RefreshItems();
    };
    colorFilter->onChanged.Subscribe(colorFilter.get(), applyColors);
    // Run once by hand, since no event has been raised yet; the new group is disabled, so this
    // switches colouring off.
    applyColors();
    factory.Add(colorFilter->GetVisualElement());

    stringFilter = std::make_shared<StringFilter>(factory, lineConfig, "Text match");
    // Only the text group goes in here. Adding the colour group would make UpdateFilters filter
    // rows by the preset texts as well.
    filterTypes = {stringFilter};
    stringFilter->onChanged.Subscribe(stringFilter.get(), [this] { UpdateFilters(); });
    factory.Add(stringFilter->GetVisualElement());

    BuildZoom(factory);
    UpdateFilters();
    panel->Refresh();
}

// Call only once the panel is known to exist, as FillContent does; the lookup below is not
// checked.
void ConsoleFoldout::BuildZoom(IElementFactory& factory) {
    Output::ConsoleLineHandlerConfiguration& lineConfig = Panel()->LineConfig();
    IElementFactory& zoom = factory.AddSubFactory("Substring zoom");
    zoom.AddToggle(
        "Enabled",
        [&lineConfig](bool on) {
            lineConfig.useMessageZoom = on;
            if (auto* p = Panel()) p->RefreshItems();
        },
        false);
    const float from = FloatParam(std::string(ZoomFromKey), static_cast<float>(lineConfig.zoomStart)).Value();
    const float length =
        FloatParam(std::string(ZoomToKey), static_cast<float>(lineConfig.zoomLength)).Value();
    lineConfig.zoomStart = static_cast<int>(from);
    lineConfig.zoomLength = static_cast<int>(length);
    const auto start = zoom.AddSlider("〖    Start", 0, 160, from);
    const auto window = zoom.AddSlider("       Len    〗", 20, 300, length);
    start->ValueChanged.Subscribe(this, [&lineConfig](float value) {
        // The fraction is dropped before the value is used and stored: 42.7 becomes 42 in both
        // places.
        lineConfig.zoomStart = static_cast<int>(value);
        FloatParam(std::string(ZoomFromKey)).SetValue(static_cast<float>(lineConfig.zoomStart));
        if (auto* p = Panel()) p->RefreshItems();
    });
    // Both sliders are held weakly because this handler belongs to `window`'s own event; a shared
    // pointer to `window` would keep it alive for good.
    window->ValueChanged.Subscribe(this, [&lineConfig, weakStart = std::weak_ptr(start),
                                          weakWindow = std::weak_ptr(window)](float value) {
        const auto first = weakStart.lock();
        const auto self = weakWindow.lock();
        if (!first || !self) return;
        if (value < first->Value() + ShortestZoom) return self->SetValue(first->Value() + ShortestZoom);
        lineConfig.zoomLength = static_cast<int>(value);
        FloatParam(std::string(ZoomToKey)).SetValue(static_cast<float>(lineConfig.zoomLength));
        if (auto* p = Panel()) p->RefreshItems();
    });
}

void ConsoleFoldout::UpdateFilters() const {
    auto* panel = Panel();
    if (!panel) return;
    std::vector<std::string> filters;
    for (const auto& group : filterTypes) {
        if (!group->IsEnabled()) continue;
        // CurrentFilter returns a copy, so moving the texts out leaves the group's own list whole.
        for (std::string& text : group->CurrentFilter()) filters.push_back(std::move(text));
    }
    // Must come before the next line, which moves `filters` away. With "error" and "Engine" on,
    // the frame shows and two texts are passed; with none, the frame hides and an empty list
    // clears the filter.
    panel->SetFrameVisible(!filters.empty());
    panel->SetFilters(std::move(filters), panel->LineConfig().invertFilter);
    panel->RefreshItems();
}

}  // namespace Quorvel::VazezaDID::Foldouts
