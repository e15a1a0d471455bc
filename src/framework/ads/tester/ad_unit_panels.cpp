/*
 * Builds the tester's view of one ad unit in two parts that learn of changes in different ways.
 * The log subscribes to the controller's events and adds a row for each, while the status section
 * polls the controller and its providers every StatusRefreshMs and rewrites its labels. The
 * polling callbacks hold the controller by reference, so it must outlive the section. Provider
 * buttons call the provider directly, and their effect shows up at the next poll.
 */
#include "framework/ads/tester/ad_unit_panels.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/runtime.h"
#include "base/text.h"
#include "engine/scene/time.h"

namespace Quorvel::Advertisements::VazezaDID {
namespace {

namespace doc = engine::document;

constexpr float DimOpacity = 0.7f;
// Opacity lost per unit of `unscaledDelta`: the drop from 1 to DimOpacity takes (1 - 0.7) / 0.6 =
// 0.5 of those units.
constexpr float LogFadeSpeed = 0.6f;
constexpr int StatusRefreshMs = 100;
// Prepare and Show send the same placement, so a provider prepared by one button is shown under
// the same name by the other.
constexpr const char* StatusPlacement = "vazezadid";
constexpr engine::Color SelectedProviderColor{0.6f, 0.3f, 0.7f, 0.8f};

std::string FinishedText(const IAdResult& result) {
    if (const auto* rewarded = dynamic_cast<const IRewardedAdResult*>(&result)) {
        return base::Format("Finished Success:{0} Rewarded:{1} Clicked:{2} \n{3}", result.WasSuccess,
                            rewarded->WasRewarded, result.WasClicked, result.ProviderType);
    }
    return base::Format("Finished Success:{0} Clicked:{1}  \n{2}", result.WasSuccess, result.WasClicked,
                        result.ProviderType);
}

/// "Rewarded" for "IRewardedAdResult".
std::string ShortUnitName(const AdUnitType& unit) {
    const std::string name = base::ReplaceAll(base::ReplaceAll(unit.ResultName(), "Result", ""), "Ad", "");
    // `starts_with` yields 0 or 1, which serves as the start index. Just one leading letter goes,
    // so "IInterstitialAdResult" ends as "Interstitial".
    return name.substr(name.starts_with('I'));
}

std::string ShortProviderName(const IAdProvider& provider, const std::string& unitName) {
    // The unit's name is already in the section title, so it is cut here: with the unit
    // "Rewarded", a class "FooRewardedProvider" is listed as "Foo".
    return base::ReplaceAll(base::ReplaceAll(provider.ClassName(), "Provider", ""), unitName, "");
}

std::shared_ptr<doc::Label> AddStatusLabel(IElementFactory& factory) {
    const auto label = factory.AddLabel("Status: ");
    label->style.padding.bottom = 30;
    return label;
}

void AddProviderButtons(IElementFactory& factory, const ProviderPtr& provider) {
    constexpr float RowHeight = 20;
    const auto row = factory.Content()->AddNew();
    row->style.flexDirection = doc::FlexDirection::Row;
    row->style.height = RowHeight;
    const auto addButton = [&](const char* text, void (IAdProvider::*action)(const std::string&)) {
        const auto button =
            factory.AddButtonTo(text, [provider, action] { (*provider.*action)(StatusPlacement); }, *row);
        // Two buttons of 47 percent leave 6 percent of the row for the spacer between them.
        button->style.width = doc::Percent(47);
        button->style.height = RowHeight;
    };
    addButton("Prepare", &IAdProvider::Prepare);
    row->AddNew()->style.width = 5;
    addButton("Show", &IAdProvider::Show);
}

void AddProviderStatus(IElementFactory& factory, const ProviderPtr& provider,
                       const AdUnitStateMachine& controller, const std::string& unitName) {
    const auto name = factory.AddLabel(ShortProviderName(*provider, unitName));
    name->style.width = doc::Percent(75);
    name->style.margin.left = -2;
    name->style.opacity = DimOpacity;
    AddProviderButtons(factory, provider);
    // The status label is created while the capture is evaluated, after the buttons were added,
    // and that puts it below them.
    const auto refresh = [provider, &controller, name, status = AddStatusLabel(factory)] {
        status->SetText(
            base::Format("   Status: [{0}]\n   [Ready:{1}]", provider->State(), provider->IsReady()));
        // The colour is written on each poll, also for providers that are not current, so the
        // highlight leaves the old provider when the controller moves to another.
        name->style.backgroundColor =
            controller.CurrentProvider() == provider ? SelectedProviderColor : engine::Color();
    };
    factory.ExecuteEvery(refresh, StatusRefreshMs, true);
}

std::string ControllerStatusText(const AdUnitStateMachine& controller, const std::string& unitName) {
    // The provider is fetched once, so the pointer that was checked is also the one printed.
    const ProviderPtr provider = controller.CurrentProvider();
    if (!provider) return base::Format("No active provider: [Null] [State:{0}]", controller.State());
    return base::Format("Active provider: [{0}]\n[Ready:{1}] [State:{2}]",
                        ShortProviderName(*provider, unitName), controller.IsReady(), controller.State());
}

}  // namespace

AdUnitControllerLogFoldout::AdUnitControllerLogFoldout(IElementFactory& unitFactory,
                                                       AdUnitStateMachine& controller)
    : factory(unitFactory), factoryLife(unitFactory.Life()), root(unitFactory.GetSubFoldout("Logs (0)")) {
    // Opening or closing the unit's section switches logging on or off. Lines that arrive while it
    // is closed are dropped, not queued.
    unitFactory.Foldout()->ValueChanged.Subscribe(this, [this](bool open) { update = open; });
    root->SetValue(true);
    root->style.opacity = DimOpacity;
    // The schedule belongs to the foldout, which others can keep alive through Root. The token
    // stops the callback from touching this object after its end.
    root->ScheduleEvery(
        [this, life = Life()] {
            if (life.IsAlive()) Fade();
        },
        0);
    // The raw pointer is deliberate in effect: the button sits in this foldout's header, and a
    // shared pointer there would make the foldout keep itself alive. Clearing leaves `logCount`
    // alone, so numbering goes on from the old total.
    factory.AddButtonTo(
               "Clear", [section = root.get()] { section->Clear(); }, root->Header())
        ->style.height = 22;

    // These events carry no arguments, so one loop can subscribe to them all. AnyFinished passes a
    // result and needs its own handler below.
    const std::pair<base::Event<>*, const char*> events[] = {
        {&controller.Ready, "Ready"},           {&controller.Showing, "Showing"},
        {&controller.Clicked, "Clicked"},       {&controller.WillShow, "WillShow"},
        {&controller.ShowFailed, "ShowFailed"}, {&controller.PrepareFailed, "PrepareFailed"},
    };
    for (const auto& [event, name] : events)
        event->Subscribe(this, [this, name] { LogIncoming(std::string(name) + " event"); });
    controller.AnyFinished.Subscribe(this,
                                     [this](const IAdResult& result) { LogIncoming(FinishedText(result)); });
}

void AdUnitControllerLogFoldout::Log(const std::string& message) {
    // `factory` is a plain reference, so its token has to be checked before the reference is used.
    if (!update || !factoryLife.IsAlive()) return;
    const auto row = root->AddNew();
    row->style.flexDirection = doc::FlexDirection::Row;
    row->style.margin = {.left = -10, .top = -5};
    const auto time = factory.AddLabelTo(base::Format("{0:F3}s", base::RealClock().Seconds()), *row);
    time->style.fontSize = 9;
    time->style.width = 40;
    factory.AddLabelTo(message, *row);
    // The count rises before it is printed, so the first line gives "Logs (1)". Dropped lines are
    // not counted.
    root->SetText(base::Format("Logs ({0})", ++logCount));
    root->style.opacity = 1;
}

void AdUnitControllerLogFoldout::Fade() const {
    // The constructor sets the opacity before it schedules this, so there is a value to read. With
    // a delta of 0.1, a fresh line goes from 1 to 1 - 0.6 * 0.1 = 0.94, and the maximum stops the
    // fade at DimOpacity.
    root->style.opacity =
        std::max(DimOpacity, *root->style.opacity - LogFadeSpeed * engine::Time().unscaledDelta);
}

void AddAdUnitControllerStatus(IElementFactory& unitFactory, const AdUnitType& unit,
                               const AdUnitStateMachine& controller) {
    const std::string unitName = ShortUnitName(unit);
    IElementFactory& factory = unitFactory.AddSubFactory("Controller Status " + unitName);
    for (const ProviderPtr& provider : controller.Providers())
        AddProviderStatus(factory, provider, controller, unitName);
    factory.AddLabel("Controller status:")->style.opacity = DimOpacity;
    // `unitName` is copied into the callback because the local is gone by the time it runs.
    factory.ExecuteEvery(
        [&controller, unitName, status = AddStatusLabel(factory)] {
            status->SetText(ControllerStatusText(controller, unitName));
        },
        StatusRefreshMs, true);
}

}  // namespace Quorvel::Advertisements::VazezaDID
