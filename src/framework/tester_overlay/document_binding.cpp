/*
 * Looks up the overlay's named elements and attaches behaviour to them, all from the constructor,
 * so a constructed binding is a wired overlay. Stored preferences give the sliders their starting
 * values and choose the page that opens again. Each page gets a factory from the service's maker
 * and is filled through CallFillContent, at once or on its first expansion, as the configured
 * moment says. The slider handlers keep a plain reference to the service, so it must outlive them.
 */
#include "framework/tester_overlay/document_binding.h"

#include "base/error.h"
#include "engine/document/document.h"
#include "engine/document/scrolling.h"
#include "engine/platform/application.h"
#include "framework/foundation/diagnostics/time_tracker.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/foundation/tester/prefs_param.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/console/console_foldout.h"
#include "framework/tester_overlay/factory_maker.h"
#include "framework/tester_overlay/output/output_panel.h"
#include "framework/tester_overlay/styles.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace Quorvel::VazezaDID {
namespace {

namespace doc = engine::document;
using Configuration::FillContentMoment;
using Configuration::FloatParam;
using Configuration::StringParam;
using Names = Styles::UIObjectNames;

constexpr std::string_view FillTag = "[VazezaDID:FillContent]";

// Turns a failed lookup into an exception that names the element, so callers can dereference the
// result unchecked. Parts that a layout may omit, such as the header label and the sliders, use
// plain Find and a null check instead.
template <class T = doc::Element>
std::shared_ptr<T> Required(const doc::ElementPtr& root, std::string_view name) {
    auto found = root->Find<T>(name);
    if (!found) throw base::NullReferenceException(base::Format("The overlay's layout has no {0}.", name));
    return found;
}

/// Subscribes `onChanged` and applies the stored value, which a slider starts from.
void BindSlider(doc::Slider& slider, engine::Vec2 range, std::shared_ptr<FloatParam> stored,
                std::function<void(float)> apply) {
    slider.SetRange(range.x, range.y);
    // The handler shares ownership of the parameter, which therefore lives on after BindSlider and
    // its caller return.
    slider.ValueChanged.Subscribe(nullptr, [stored, apply](float value) {
        stored->SetValue(value);
        apply(value);
    });
    slider.SetValue(stored->Value());
    // Called directly so that the stored value takes effect whether or not SetValue raised a
    // change.
    apply(stored->Value());
}

}  // namespace

DocumentBinding::DocumentBinding(doc::Document& document, VazezaDIDService& service)
    : document(document), service(service), root(document.Root()) {
    if (!root) throw base::NullReferenceException("The overlay's document shows nothing.");
    outputView = root->Find(Names::OutputPanelName);
    HandleHeader();
    // Must come before HandleLayoutSlider, whose handler captures both panels as they are at that
    // moment; a panel found later would never be resized.
    toolView = root->Find(Names::ToolbarPanelName);
    HandleBackground();
    HandleCloseButton();
    HandleLayoutSlider();
    HandleDpiSlider();
    HandleToolsFoldouts();
    // The overlay cannot open without its status line and its toolbar.
    Required(root, Names::StatusBar);
    Required(root, Names::ToolbarPanelName);
}

void DocumentBinding::HandleHeader() const {
    const auto header = root->Find<doc::Label>(Names::AppHeaderLabel);
    if (!header) return;
    const engine::ApplicationInfo& app = engine::App().info;
    header->SetText(app.productName + " " + app.version + " \n" + app.identifier + "  ");
}

void DocumentBinding::HandleBackground() const {
    const float luma = Styles::UIStyles::baseBgLuma;
    Required(root, Names::Background)->style.backgroundColor =
        engine::Color(luma, luma, luma, service.ConfigNode().displayConfiguration.backgroundOpacity);
}

void DocumentBinding::HandleCloseButton() {
    closeButton = Required<doc::Button>(root, Names::CloseButtonName);
    // The capture binds to the service itself, not to this binding's member, so a click does not
    // depend on the binding still existing.
    closeButton->Clicked.Subscribe(&service, [&service = service] { service.Hide(); });
}

void DocumentBinding::HandleLayoutSlider() {
    const auto slider = root->Find<doc::Slider>(Names::ConsolePosSliderName);
    if (!slider) return;
    const auto stored = std::make_shared<FloatParam>(std::string(LayoutScaleKey), DefaultLayout);
    // Weak pointers keep the slider's handler from owning the panels. Once a panel is gone, lock()
    // gives null and SetLayoutValue skips it.
    BindSlider(*slider, LayoutScaleRange, stored,
               [output = std::weak_ptr(outputView), tools = std::weak_ptr(toolView),
                &service = service](float value) {
                   SetLayoutValue(output.lock(), tools.lock(), value);
                   service.DisplayStatus(base::Format("Layout split {0}", value));
               });
}

// The toolbar takes the given percentage and the output panel the rest, so the widths add up to
// 100: the default of 34 leaves 66 for the output. LayoutScaleRange keeps either side from falling
// below 20.
void DocumentBinding::SetLayoutValue(const doc::ElementPtr& output, const doc::ElementPtr& tools,
                                     float percent) {
    if (output) output->style.width = doc::Percent(100 - percent);
    if (tools) tools->style.width = doc::Percent(percent);
}

void DocumentBinding::HandleDpiSlider() {
    const auto slider = root->Find<doc::Slider>(Names::ScreenScaleSliderName);
    if (!slider) return;
    const auto stored = std::make_shared<FloatParam>(std::string(DPIKey), DefaultDPI);
    // The handler shares the document's own settings object, so a new value reaches the panel
    // without being assigned back to the document.
    BindSlider(*slider, DPIScaleRange, stored,
               [settings = document.panelSettings, &service = service](float value) {
                   if (settings) settings->referenceDpi = value;
                   service.DisplayStatus(base::Format("Setting dpi: {0}", value));
               });
}

void DocumentBinding::HandleToolsFoldouts() {
    if (!toolView) return;
    PlaceConsole();
    // Removes whatever the layout or an earlier opening left in the toolbar, so pages are not
    // listed twice.
    toolView->Clear();
    const StringParam expanded(std::string(FoldoutPrefKey), "");
    for (const auto& page : service.ToolFoldouts()) {
        if (page) AddPage(*page, expanded.Value());
    }
}

void DocumentBinding::PlaceConsole() const {
    if (!outputView) {
        Log::InfoFormat("[{0}] No output element found.", "VazezaDIDService");
        return;
    }
    base::Guarded([&] {
        // The layout's scroll view only holds the place; the console's own element is added in its
        // stead below.
        if (const auto placeholder = outputView->Find<doc::ScrollView>()) placeholder->RemoveFromHierarchy();
    });
    Output::OutputPanel& console = service.Console();
    outputView->Add(console.GetVisualElement());
    console.SetContainer(outputView);
    console.SetIsVisible(service.ConfigNode().console.showConsole);
}

void DocumentBinding::AddPage(IVazezaDIDFoldout& page, const std::string& expandedPage) {
    IFactoryMaker* maker = service.FactoryMaker();
    if (!maker) throw base::InvalidOperationException("No widget module makes the pages' element factories.");
    const std::shared_ptr<IElementFactory> factory = maker->ForPage(page);
    // Stored before the foldout is checked, so Factories() also contains a factory that has no
    // foldout. The expansion handler below holds its factory only weakly.
    factories.push_back(factory);
    const std::shared_ptr<doc::Foldout> foldout = factory->Foldout();
    if (!foldout) return;
    foldout->AddClass(std::string(Styles::UIStyles::toolbarFoldout));
    const std::string name = page.Name();
    // Only opening is recorded. A page that is opened and then closed stays the remembered one and
    // is expanded at the next opening, until another page is opened.
    foldout->ValueChanged.Subscribe(nullptr, [name](bool open) {
        if (open) StringParam(std::string(FoldoutPrefKey), "").SetValue(name);
    });
    const auto moment = service.ConfigNode().generalConfiguration.fillContentMoment;
    if (moment == FillContentMoment::OnFoldoutFirstExpanded) {
        // The handler needs its own subscription id, which exists only after Subscribe returns.
        // The shared slot is filled then and read when the foldout changes.
        const auto first = std::make_shared<base::SubscriptionId>();
        const std::weak_ptr<IElementFactory> weakFactory = factory;
        *first = foldout->ValueChanged.Subscribe(
            &page, [&page, weakFactory, first, weak = std::weak_ptr(foldout)](bool open) {
                const auto held = weakFactory.lock();
                const auto shown = weak.lock();
                if (!open || !held || !shown) return;
                // Unsubscribes before filling, so the page is filled once even if filling changes
                // the foldout again or fails. A closing event returns above and leaves the
                // subscription waiting.
                shown->ValueChanged.Unsubscribe(*first);
                CallFillContent(page, *held);
            });
    }
    if (dynamic_cast<Foldouts::ConsoleFoldout*>(&page)) service.Console().SetConsoleFoldout(foldout);
    toolView->Add(factory->Content());
    if (moment == FillContentMoment::OnVazezaDIDOpened) CallFillContent(page, *factory);
    // Comes last because it relies on the handlers subscribed above: in first-expanded mode, this
    // opening is what fills the remembered page.
    if (name == expandedPage) foldout->SetValue(true);
}

void CallFillContent(IVazezaDIDFoldout& page, IElementFactory& factory) {
    const TimeTracker time;
    try {
        // Anything thrown here is caught, so one failing page does not stop AddPage's caller from
        // adding the rest.
        page.FillContent(factory);
    } catch (...) {
        Log::ErrorFormat("{0} Exception while getting foldout content for {1}: {2}", FillTag, page.Name(),
                         base::Describe(std::current_exception()));
        return;
    }
    // The higher limit is tested first, since a very slow fill also exceeds the lower one. A fill
    // of 5 ms is not reported, 120 ms gives the plain message and 900 ms the warning.
    if (time.Millis() > DocumentBinding::VerySlowFillMs) {
        base::LogInfo("{0} Warning : Foldout '{1}' took {2} to populate", FillTag, page.Name(),
                      time.ToString());
    } else if (time.Millis() > DocumentBinding::SlowFillMs) {
        Log::InfoFormat("{0} Foldout '{1}' took {2} to populate", FillTag, page.Name(), time.ToString());
    }
}

}  // namespace Quorvel::VazezaDID
