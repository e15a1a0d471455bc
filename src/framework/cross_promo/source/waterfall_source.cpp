/*
 * Asks the campaign server for ad queues and hands the converted entries to each unit's
 * controller. Initialize gathers the configuration and app id, then consent decides when the main
 * queue is asked for and with which advertising identifier. An answer travels from RequestQueue
 * through ProcessQueueResponse to ProcessResponse, and is kept by queue name in lastResponses,
 * where GetPatternSelectorDataAsync waits for it. The requests are coroutines that hold the object
 * through shared_from_this, so it must already be owned by a shared pointer when Initialize is
 * called.
 */
#include "framework/cross_promo/source/waterfall_source.h"

#include "engine/platform/application.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/source/entry_converter.h"
#include "framework/cross_promo/source/more_games_waterfall_source.h"
#include "framework/cross_promo/source/signature_messages.h"
#include "framework/cross_promo/source/source_utils.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/foundation/utility/file_utility.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"

namespace Quorvel::CrossPromo::WaterfallSource {
namespace {

using Privacy::ConsentStatus;

constexpr double DefaultSelectorTimeout = 30;
constexpr double SelectorPollInterval = 0.1;
constexpr auto CacheFolder = Utility::TargetDirectory::PersistentDataPath;

// Each queue has its own file: "main" gives cross-promo-main-cached-response.json. The name goes
// in unchanged, so it has to be fit for a file name.
std::string CacheFileOf(const std::string& queueName) {
    return "cross-promo-" + queueName + "-cached-response.json";
}

// The engine's identifier stands in both when the metadata service is absent and when it returns
// an empty id.
std::string StoreApplicationIdentifier() {
    const auto* metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    const std::string id = metadata ? metadata->StoreApplicationIdentifier() : "";
    return id.empty() ? engine::App().info.identifier : id;
}

}  // namespace

// Until a fetch succeeds the zero identifier is in use, so a queue prepared by name before the
// consent decision is requested without a real one.
CrossPromoWaterfallSource::CrossPromoWaterfallSource() : advertisingId(ZeroAdvertisingId) {}

// FollowConsent comes last because it may start a query at once, and that query reads the
// configuration, the app id and the more-games source set above it.
void CrossPromoWaterfallSource::Initialize(ControllerLookup lookup) {
    moreGamesWaterfallSource = std::make_shared<MoreGamesWaterfallSource>();
    getAdController = std::move(lookup);
    configNode = CrossPromoWaterfallSourceConfigNode::Current();
    appId = StoreApplicationIdentifier();
    // Without the reset, a second Initialize with the same consent status would be taken for no
    // change and would send no query.
    lastConsentStatus.reset();
    FollowConsent();
}

// Coroutines already under way keep the object alive and may still resume after this. The null
// configuration is what tells them to stop: QueryService returns on it, and ProcessQueueResponse
// delivers nothing to the controllers.
void CrossPromoWaterfallSource::Deinitialize() {
    running.RenewLifetime();
    client.CancelRequests();
    if (moreGamesWaterfallSource) moreGamesWaterfallSource->Stop();
    getAdController = nullptr;
    configNode = nullptr;
}

void CrossPromoWaterfallSource::AttachMoreGamesController(IMoreGamesController* controller) {
    if (moreGamesWaterfallSource) moreGamesWaterfallSource->AttachController(controller);
}

void CrossPromoWaterfallSource::PrepareQueueByName(const std::string& queueName, bool cache) {
    RequestQueue(queueName, cache);
}

void CrossPromoWaterfallSource::FollowConsent() {
    auto* consent = Core::GetService<Privacy::IConsentService>();
    auto* identifiers = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    if (!consent || !identifiers) {
        Log::WarningFormat(
            "{0} Consent Service implementation is not available in project. App might be liable for using "
            "IDFA w/o consent.",
            LogPreamble);
        FetchIdentifierAndQuery();
        return;
    }
    identifiers->GetAdvertisingIdInfoAsync();
    // The present status is handled before the subscription, so a decision made in an earlier
    // session leads to a query right away. Later decisions arrive through the event, which also
    // reports other consent types and is therefore filtered.
    ProcessConsentStatus(consent->AdvertisingIdentifierStatus());
    consent->ConsentChanged.Subscribe(&running, [this, consent](Privacy::ConsentType type) {
        if (type == Privacy::ConsentType::AdvertisingIdentifier)
            ProcessConsentStatus(consent->AdvertisingIdentifierStatus());
    });
}

void CrossPromoWaterfallSource::ProcessConsentStatus(ConsentStatus status) {
    // After Initialize the last status is empty and equals no status, so the first one is
    // processed whatever it is. A repeated one stops here and costs no second query.
    if (status == lastConsentStatus)
        return Log::InfoFormat("{0} consent status not actually changed", LogPreamble);
    lastConsentStatus = status;
    Log::InfoFormat("{0} Processing consent status change, new status is {1}.", LogPreamble, status);

    if (status == ConsentStatus::Granted) {
        FetchIdentifierAndQuery();
    } else if (status == ConsentStatus::Unknown) {
        Log::InfoFormat(
            "{0} Ads will not be initialized yet. Waiting for advertising identifier consent resolution...",
            LogPreamble);
    } else {
        if (status == ConsentStatus::Unavailable)
            Log::WarningFormat(
                "{0} Advertising identifier consent is unavailable. Ads will be initialized without "
                "advertising identifier.",
                LogPreamble);
        // An earlier grant may have left a real identifier here. It has to be overwritten before
        // the query that follows, which would otherwise still send it.
        advertisingId = ZeroAdvertisingId;
        QueryService();
    }
}

// The callers drop the returned task, so an error has to be caught and logged in here; nobody else
// would see it.
base::Task<> CrossPromoWaterfallSource::FetchIdentifierAndQuery() {
    const auto self = shared_from_this();
    // Remembered because the user can decide again during the wait. Say a grant starts the fetch
    // and a refusal comes before it ends: ProcessConsentStatus sets the zero identifier and
    // queries, and this coroutine then sees a different status and leaves, instead of putting the
    // real identifier back.
    const auto consentAtStart = lastConsentStatus;
    try {
        CrossPromoService* service = CrossPromoService::Find();
        const std::string fetched = service ? co_await service->GetAdvertisingId() : ZeroAdvertisingId;
        // A later decision has made its own query.
        if (lastConsentStatus != consentAtStart) co_return;
        advertisingId = fetched;
        QueryService();
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Error fetching Advertising Identifier. {1}.", LogPreamble,
                         base::Describe(error));
    }
}

// Needs an app id and a configuration, and sends nothing without them. The main queue is requested
// without the cache, so a failed request leaves the units with what they had.
void CrossPromoWaterfallSource::QueryService() {
    Log::InfoFormat("{0} Querying service for ads ", LogPreamble);
    if (appId.empty())
        return Log::WarningFormat("{0} App Id is not set . Won't query service for ads.", LogPreamble);
    if (!configNode) return;
    // Banners alone are not worth a request.
    if (configNode->queryForEmbeddedSquare || configNode->queryForInterstitials ||
        configNode->queryForRewarded || configNode->queryForInteractiveIcons)
        RequestQueue(DefaultQueueName, false);
    if (configNode->queryForMoreGames) moreGamesWaterfallSource->QueryForMoreGames(appId, advertisingId);
}

// Gives nothing after Deinitialize or when no unit is switched on, and RequestQueue then ends
// quietly. The identifier is read at the time of the call, so each query carries the latest one.
std::optional<CrossPromoWaterfallQuery> CrossPromoWaterfallSource::GetQuery(
    const std::string& queueName) const {
    if (!configNode || configNode->GetSupportedAdUnits().empty()) {
        Log::WarningFormat("{0} No ad units are supported. Please check the configuration.", LogPreamble);
        return std::nullopt;
    }
    auto query = CrossPromoWaterfallQuery::ForDevice(appId, advertisingId);
    query.queueName = queueName;
    query.osVersion = engine::App().info.operatingSystem;
    query.adUnits = configNode->GetSupportedAdUnits();
    return query;
}

// The queue name is taken by value because the coroutine goes on after the caller's string may be
// gone. Errors end here in the log, since the callers do not wait for the task.
base::Task<> CrossPromoWaterfallSource::RequestQueue(std::string queueName, bool cache) {
    const auto self = shared_from_this();
    try {
        const auto query = GetQuery(queueName);
        if (!query) co_return;
        Log::InfoFormat("{0} Querying for ad units, queueName: {1}.", LogPreamble, queueName);
        const auto fetched = co_await client.Post(CrossPromoWaterfallSourceConfigNode::QueueApiRoute, *query,
                                                  LogPreamble, cache);
        // The saved answer is read only when the request failed and caching was asked for. A
        // failed request without caching leaves the text empty, and the coroutine ends on the next
        // check.
        const auto text = fetched || !cache
                              ? fetched
                              : Utility::FileUtility::ReadTextFile(CacheFileOf(queueName), CacheFolder);
        if (!text) co_return;

        auto response = CrossPromoWaterfallResponse::Parse(*text);
        // Parsing comes first, so text that makes it throw never reaches the file. Only a fresh
        // answer is written, and only with a "queues" member, so a poor answer does not replace
        // the last good one.
        if (cache && fetched && IsWorthKeeping(*text, "queues"))
            Utility::FileUtility::WriteTextFile(CacheFileOf(queueName), *text, CacheFolder);
        ProcessQueueResponse(queueName, std::move(response));
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Exception occured while querying for ads. Exception: {1}.", LogPreamble,
                         base::Describe(error));
    }
}

void CrossPromoWaterfallSource::ProcessQueueResponse(const std::string& queueName,
                                                     CrossPromoWaterfallResponse answer) {
    // The answer is stored before the configuration is checked, so those waiting for selector data
    // are released even when the units get nothing. The reference stays valid while other queues
    // are added, because a map does not move its entries.
    const CrossPromoWaterfallResponse& response = lastResponses[queueName] = std::move(answer);
    if (response.productId != appId)
        Log::WarningFormat(
            "{0} Queue response has a different app id than queried!. Queried: `{1}` Got: `{2}`", LogPreamble,
            appId, response.productId);
    if (!configNode)
        return Log::WarningFormat(
            "{0} Service has been de-initialized before the response has arrived from the server, therefore "
            "it cannot be processed.",
            LogPreamble);

    using enum AdUnit;
    // A queue that the server sent for a switched-off unit is passed over.
    for (const AdUnit adUnit : {Banner, EmbeddedSquare, InteractiveIcon, Interstitial, Rewarded}) {
        if (configNode->QueriesFor(adUnit)) ProcessResponse(adUnit, queueName, response);
    }
    // Set once an answer has been gone through, even if no unit was filled.
    isInitialized = true;
}

// Relies on ProcessQueueResponse having checked the configuration, which is used here without a
// test. When the queue is missing or empty the controller is not called, so it keeps the entries
// it was given before.
void CrossPromoWaterfallSource::ProcessResponse(AdUnit adUnit, const std::string& queueName,
                                                const CrossPromoWaterfallResponse& response) const {
    const CrossPromoQueue* queue = GetQueueForAdUnit(response, adUnit);
    if (!queue || queue->queue.empty())
        return Log::WarningFormat("{0} No Fill. Response for {1} was successful, but the queue is empty.",
                                  LogPreamble, adUnit);
    Log::InfoFormat("{0} processing {1} response {2} count.", LogPreamble, adUnit, queue->queue.size());
    IAdUnitController* controller = getAdController ? getAdController(adUnit) : nullptr;
    if (!controller)
        return Log::ErrorFormat("{0} Could not communicate with Ad Controller to set waterfalls data",
                                LogPreamble);

    auto entries =
        EntryConverter{adUnit, queueName, response.waterfallId, configNode->bannerHtmlContainer}.Convert(
            *queue);
    Log::InfoFormat("{0} {1} processing queue of items {2} found {3} waterfall items.", LogPreamble, adUnit,
                    queue->queue.size(), entries.size());
    controller->SetWaterfallsData(std::move(entries));
}

base::Task<std::shared_ptr<IAdSignature>> CrossPromoWaterfallSource::GetSkAdNetworkSignatureAsync(
    std::string, AdUnit, std::uint16_t) {
    co_return std::make_shared<SignResponse>();
}

// Waits until the first answer for the queue is stored, by looking at lastResponses at intervals.
// An answer that is already there is used without any delay. The result is empty on time-out, on
// cancellation, and when the answer has no queue for the unit.
base::Task<std::optional<SelectorData>> CrossPromoWaterfallSource::GetPatternSelectorDataAsync(
    AdUnit adUnit, std::string queueName, base::CancellationToken token, std::optional<double> timeout) {
    const auto self = shared_from_this();
    // Linked, so that the caller's token and the time limit both end the same wait.
    const auto patience = base::CancellationSource::Linked({token});
    patience.CancelAfter(timeout.value_or(DefaultSelectorTimeout));
    try {
        while (!lastResponses.contains(queueName))
            co_await base::Delay(SelectorPollInterval, patience.Token());
        const CrossPromoQueue* queue = GetQueueForAdUnit(lastResponses.at(queueName), adUnit);
        co_return queue ? queue->selectorData : std::nullopt;
    } catch (const base::OperationCanceledException&) {
        // Both causes arrive as the same exception. Only the caller's own token tells them apart,
        // because the time limit cancels just the linked source.
        if (token.IsCancellationRequested()) {
            Log::InfoFormat("{0} Cancellation requested, stopping waiting for selector data.", LogPreamble);
        } else {
            Log::InfoFormat("{0} Timeout waiting for selector data for queue {1}", LogPreamble, queueName);
        }
    }
    co_return std::nullopt;
}

}  // namespace Quorvel::CrossPromo::WaterfallSource
