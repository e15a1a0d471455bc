/*
 * Fills the tester page with one section per ad unit and keeps a tester object for each in
 * `subElements`. A button press is logged as sent, goes to the unit's controller, and comes back
 * through a callback that is logged as incoming. The testers live until the page is filled again
 * or destroyed, and from then on their callbacks do nothing.
 */
#include "framework/ads/tester/advertisements_foldout.h"

#include "base/clock.h"
#include "framework/ads/config/advertisements_config_node.h"
#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/ads/contracts/registration.h"
#include "framework/ads/tester/ad_unit_panels.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements::VazezaDID {
namespace {

std::string RealtimeSinceStartup() {
    return base::Format("(t={0:F2}s)", base::RealClock().Seconds());
}

}  // namespace

/// The section of one unit. Its buttons and callbacks hold it weakly, since a show may outlast the page.
class VazezaDIDAdUnitTester : public base::Lifetime {
public:
    VazezaDIDAdUnitTester(IElementFactory& factory, const AdUnitType& unit, AdUnitStateMachine& controller)
        : unitName(unit.unitName), controller(controller), logPanel(factory, controller) {
        factory.AddButton("Show()", Weakly(&VazezaDIDAdUnitTester::Show));
        const auto prepare = factory.AddButton("Prepare()", Weakly(&VazezaDIDAdUnitTester::Prepare));
        const bool autoPrepare = AdvertisementsExtensions::ConfigNode().GetConfigForAdUnit(unit).autoPrepare;
        // Dimming only hints that a manual call is seldom needed; the button still works.
        if (autoPrepare) prepare->style.opacity = 0.8f;
        factory.AddLabel(autoPrepare ? "Auto prepare: Enabled" : "Auto prepare: Disabled");
        if (Banner()) {
            factory.AddLabel("Hide:");
            factory.AddButton("Hide()", Weakly(&VazezaDIDAdUnitTester::Hide));
            factory.AddButton("Destroy()", Weakly(&VazezaDIDAdUnitTester::Destroy));
        }
        factory.Add(logPanel.Root());
        // Banners get the Hide and Destroy buttons instead of the provider status.
        if (!Banner()) AddAdUnitControllerStatus(factory, unit, controller);
    }

private:
    template <class... Args>
    std::function<void(Args...)> Weakly(void (VazezaDIDAdUnitTester::*method)(Args...)) {
        // The token is tested before `this` is used, so a late call does nothing. Args are deduced
        // from the method's own parameters, so a `const IAdResult&` passes through as a reference
        // and the result keeps its dynamic type for OnShowResult.
        return [this, method, life = Life()](Args... args) {
            if (life.IsAlive()) (this->*method)(args...);
        };
    }

    // Null for a controller that is no banner. Hide and Destroy use the pointer unchecked, because
    // their buttons exist only where this was not null.
    IBannerController* Banner() const { return dynamic_cast<IBannerController*>(&controller); }

    void Show() {
        // Logged before the call, so the sent line comes first even if the controller answers at
        // once.
        logPanel.LogSent(base::Format("Called: Show(OnShowResult,\"{0}\");", DefaultPlacement));
        controller.ShowThen(Weakly(&VazezaDIDAdUnitTester::OnShowResult), DefaultPlacement);
    }

    void Prepare() {
        logPanel.LogSent(base::Format("Called: .Prepare(OnPrepare,\"{0}\");", DefaultPlacement));
        controller.Prepare(Weakly(&VazezaDIDAdUnitTester::OnPrepare));
    }

    void Hide() {
        logPanel.LogSent("Called: Hide();");
        Banner()->Hide();
    }

    void Destroy() {
        logPanel.LogSent("Called: Destroy()");
        Banner()->Destroy();
    }

    void OnPrepare(bool ready) {
        logPanel.LogIncoming(base::Format("PrepareResult Callback for {0} Ready : {1} {2}", unitName, ready,
                                          RealtimeSinceStartup()));
    }

    void OnShowResult(const IAdResult& result) {
        // Only rewarded results have a WasRewarded flag, so the cast decides which opening the
        // line gets.
        const auto* rewarded = dynamic_cast<const IRewardedAdResult*>(&result);
        const std::string start = rewarded ? base::Format("ShowResult Callback: {0} WasRewarded:{1}",
                                                          unitName, rewarded->WasRewarded)
                                           : "ShowResult Callback for " + unitName;
        logPanel.LogIncoming(base::Format("{0} Result: {1} {2}", start, result, RealtimeSinceStartup()));
    }

    std::string unitName;
    AdUnitStateMachine& controller;
    AdUnitControllerLogFoldout logPanel;
};

void AdvertisementsFoldout::FillContent(IElementFactory& factory) {
    // Destroys the testers of the previous fill, which silences their buttons and callbacks before
    // new ones are made.
    subElements.clear();
    factory.AddLabel("Available ad units:");
    auto* service = Core::GetService<IAdvertisementsService>();
    for (const AdUnitType& unit : GetAdResultTypes()) {
        IElementFactory& section = factory.AddSubFactory(unit.unitName);
        // This request can be the one that starts the service and its controllers. A missing
        // service, a missing controller and a controller of another type all end as null: the
        // section stays with its title alone and an error is logged.
        if (auto* controller =
                service ? dynamic_cast<AdUnitStateMachine*>(service->GetAdUnitController(unit)) : nullptr) {
            subElements.push_back(std::make_shared<VazezaDIDAdUnitTester>(section, unit, *controller));
        } else {
            Log::ErrorFormat("[VazezaDIDAdUnitTester:{0}] Controller was not returned", unit.ResultName());
        }
    }
}

}  // namespace Quorvel::Advertisements::VazezaDID
