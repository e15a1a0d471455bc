/*
 * Runs the life cycle of the cross-promotion service: it creates the source, filter and targets
 * through reflection, starts the unit controllers, requests the queues and takes everything down
 * again. Initialize may stop early when no source can be made, and isInitialized then stays false,
 * which makes PrepareQueues do nothing. Queue answers flow from the source into the controllers
 * through the lookup passed in PrepareQueues. The advertising identifier is cached here and reset
 * whenever consent rules it out.
 */
#include "framework/cross_promo/cross_promo_service.h"

#include <set>

#include "engine/platform/application.h"
#include "framework/cross_promo/contracts/sources.h"
#include "framework/cross_promo/contracts/targets.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/embedded_square/embedded_square.h"
#include "framework/cross_promo/icons/interactive_icon.h"
#include "framework/cross_promo/more_games/more_games_controller.h"
#include "framework/cross_promo/web_view/banner.h"
#include "framework/cross_promo/web_view/fullscreen_controllers.h"
#include "framework/foundation/assets/assets_service_interface.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"

namespace Quorvel::CrossPromo {
namespace {

namespace Reflection = Utility::ReflectionUtility;

template <class Target>
std::vector<std::shared_ptr<Target>> CreateByPriority() {
    // The queue puts the lowest value first, so priorities are negated: targets with 10 and 5 are
    // stored as -10 and -5, and the one with 10 leads.
    base::SimplePriorityQueue<std::shared_ptr<Target>> sorted;
    for (const auto& target : Reflection::CreateAll<Target>())
        sorted.Enqueue(target, static_cast<float>(-target->Priority()));
    return sorted.Items();
}

}  // namespace

std::shared_ptr<const CrossPromoConfigNode> CrossPromoConfig() {
    return Core::Config().GetConfigNode<CrossPromoConfigNode>();
}

ServiceInfo CrossPromoService::Info() {
    // Consent and the advertising identifier are only ordered before this service, not required,
    // so the code below checks both for null.
    return {.required = Services<Assets::IAssetsService>(),
            .after = Services<Privacy::IConsentService, AdvertisingId::IAdvertisingIdService,
                              Metadata::IApplicationMetadataService>()};
}

CrossPromoService* CrossPromoService::Find() {
    return Core::GetService<CrossPromoService>();
}

// The controllers receive a reference to a service that is still being built, so their
// constructors must not use its later members. The map reuses moreGamesController, which works
// because that member is declared before controllers; both then share one object.
CrossPromoService::CrossPromoService()
    : moreGamesController(std::make_shared<MoreGamesController>(*this)),
      controllers{{AdUnit::EmbeddedSquare, std::make_shared<EmbeddedSquareController>(*this)},
                  {AdUnit::Banner, std::make_shared<BannerController>(*this)},
                  {AdUnit::Interstitial, std::make_shared<InterstitialController>(*this)},
                  {AdUnit::Rewarded, std::make_shared<RewardedController>(*this)},
                  {AdUnit::MoreGames, moreGamesController},
                  {AdUnit::InteractiveIcon, std::make_shared<InteractiveIconsController>(*this)}} {}

void CrossPromoService::Initialize() {
    configNode = CrossPromoConfig();
    // Set before any controller starts, so that the limit already holds for the first download.
    downloads.MaximumActiveDownloads = configNode->maximumConcurrentDownloads;
    if (!CreateSourceAndFilter()) return;
    StartTargets();
    // StartTargets has to run first, as it fills the list. The front entry is the target with the
    // highest priority.
    moreGamesController->SetClickTarget(clickTargets.empty() ? nullptr : clickTargets.front());
    for (const auto& [_, controller] : controllers) controller->Initialize();
    // Before the source subscribes, so that its next query already goes without the identifier.
    if (auto* consent = Core::GetService<Privacy::IConsentService>())
        consent->ConsentChanged.Subscribe(&running,
                                          [this](Privacy::ConsentType) { ForgetIdentifierIfRefused(); });
    // PrepareQueues returns at once while this is false, so it has to be set before the call
    // below.
    isInitialized = true;

    if (!configNode->prepareQueuesOnInit) return Log::Info("[CP] Initialized without queues.");
    Log::Info("[CP] Initialized.");
    PrepareQueues();
}

bool CrossPromoService::CreateSourceAndFilter() {
    constexpr std::string_view Failure = "Could not initialize Cross-Promotion service.";
    if (configNode->waterfallsSource.empty()) {
        Log::ErrorFormat("{0} The waterfall source is not set!", Failure);
        return false;
    }
    // A missing filter is logged but does not stop the start; CanShowAd then lets every app
    // through. Only the first registered filter is used.
    if (const auto filters = Reflection::GetInheritingTypes<IAdFilter>(); filters.empty()) {
        Log::Error("Could not find IAdFilter type in cross promotion service.");
    } else {
        adFilter = filters.front().create();
    }
    // Null when the configured name gives no source, and this alone decides whether the start goes
    // on.
    waterfallsSource = Reflection::CreateInstance<IWaterfallsSource>(configNode->waterfallsSource);
    if (!waterfallsSource)
        Log::ErrorFormat("{0} The waterfall source instance type is not assignable to IWaterfallsSource!",
                         Failure);
    return waterfallsSource != nullptr;
}

void CrossPromoService::StartTargets() {
    impressionTargets = CreateByPriority<IImpressionTarget>();
    for (const auto& target : impressionTargets) target->Initialize();
    if (adFilter) adFilter->Initialize();
    clickTargets = CreateByPriority<IClickTarget>();
    // Also not fatal: ads can still be shown, but each click ends with false.
    if (clickTargets.empty())
        Log::ErrorFormat("The platform {0} does not have a proper implementation of IClickTarget!",
                         engine::App().info.platform);
    for (const auto& target : clickTargets) target->Initialize();
}

void CrossPromoService::Deinitialize() {
    // Stands before the isInitialized check, so a source that was created is stopped even if the
    // start broke off after that.
    if (waterfallsSource) waterfallsSource->Deinitialize();
    if (!isInitialized) return;
    // The exchange empties the member before the first target is stopped, so a click or impression
    // arriving meanwhile finds no half-stopped target.
    for (const auto& target : std::exchange(impressionTargets, {})) target->Deinitialize();
    for (const auto& target : std::exchange(clickTargets, {})) target->Deinitialize();
    for (const auto& [_, controller] : controllers) controller->Deinitialize();
    if (adFilter) adFilter->Deinitialize();
    downloads.StopAllDownloads();
    // Ends the consent subscription, which Initialize tied to this lifetime.
    running.RenewLifetime();
    configNode = nullptr;
    isInitialized = false;
}

void CrossPromoService::PrepareQueues() {
    // A provider may ask before this service's turn to start has come.
    if (!isInitialized || waterfallsSource->IsInitialized() || areQueuesPrepared) return;
    Log::Info("[CP] Queues preparation has been requested...");
    // The source counts as initialized only after an answer has arrived; this flag covers the wait
    // until then, so a second provider asking meanwhile does not start the fetch again.
    areQueuesPrepared = true;

    waterfallsSource->Initialize([this](AdUnit adUnit) { return &GetAdUnitController(adUnit); });
    std::set<std::string> asked;
    for (const std::string& name : configNode->additionalQueues) {
        // The set drops repeated names: "a", "b", "a" asks for "a" and "b" once each.
        if (asked.insert(name).second) waterfallsSource->PrepareQueueByName(name, false);
    }
    waterfallsSource->PrepareQueueByName(CrossPromoConfigNode::OfflineQueueName, true);

    // Filling the More Games page is an optional ability of a source, so it is found by a cast,
    // and a null result only skips this last step.
    auto* moreGamesSource = dynamic_cast<IMoreGamesWaterfallSource*>(waterfallsSource.get());
    if (!moreGamesSource) return Log::Info("[CP] current waterfallSource does not support MoreGames.");
    moreGamesSource->AttachMoreGamesController(moreGamesController.get());
}

base::Task<std::string> CrossPromoService::GetAdvertisingId() {
    auto* identifiers = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    if (!identifiers) {
        Log::Info("[CP] Advertisement service was not available.");
        co_return cachedAdvertisingId;
    }
    const AdvertisingId::AdvertisingIdInfo info = co_await identifiers->GetAdvertisingIdInfoAsync();
    // Only a complete answer replaces the cached identifier; after an error or an empty one the
    // previous value stays.
    if (info.IsSupported && info.ErrorMessage.empty() && !info.Id.empty()) cachedAdvertisingId = info.Id;
    // Has to follow the assignment, otherwise a freshly fetched identifier would survive a
    // refusal.
    ForgetIdentifierIfRefused();
    co_return cachedAdvertisingId;
}

void CrossPromoService::ForgetIdentifierIfRefused() {
    using Privacy::ConsentStatus;
    const auto* consent = Core::GetService<Privacy::IConsentService>();
    // Without a consent service the status is Unknown, which keeps the identifier.
    const ConsentStatus status = consent ? consent->AdvertisingIdentifierStatus() : ConsentStatus::Unknown;
    if (status == ConsentStatus::Denied || status == ConsentStatus::Unavailable)
        cachedAdvertisingId = ZeroAdvertisingId;
}

// Compares exact types, so a class derived from Banner is not taken for a Banner and ends in the
// exception.
AdUnit CrossPromoService::ConvertTypeToAdUnit(std::type_index type) {
    if (type == typeid(Banner)) return AdUnit::Banner;
    if (type == typeid(EmbeddedSquare)) return AdUnit::EmbeddedSquare;
    if (type == typeid(Interstitial)) return AdUnit::Interstitial;
    if (type == typeid(Rewarded)) return AdUnit::Rewarded;
    if (type == typeid(MoreGames)) return AdUnit::MoreGames;
    if (type == typeid(InteractiveIcon)) return AdUnit::InteractiveIcon;
    throw base::ArgumentException("Unsupported ad type: " + base::TypeName(type));
}

}  // namespace Quorvel::CrossPromo
