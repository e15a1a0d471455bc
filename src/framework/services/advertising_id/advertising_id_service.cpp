#include "framework/services/advertising_id/advertising_id_service.h"

#include <utility>

#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/thread_utility.h"
#include "sdk/advertising_id.h"
#include "sdk/plugins.h"

namespace Quorvel::AdvertisingId {

using Privacy::ConsentStatus;

base::Task<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync() {
    Log::InfoFormat("{0}::GetAdvertisingIdInfo", base::ShortTypeName(typeid(*this)));
    if (outstandingRequest) return outstandingRequest->GetTask();

    const auto request = outstandingRequest.emplace();
    try {
        FetchAdvertisingIdInfo();
    } catch (...) {
        outstandingRequest.reset();
        request.TrySetException(std::current_exception());
    }
    return request.GetTask();
}

ConsentStatus AdvertisingIdService::GetCachedConsentStatus() const {
    return cachedStatus.value_or(ConsentStatus::Unknown);
}

void AdvertisingIdService::OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info) {
    Log::InfoFormat(
        "{0}::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {1} AdvertisingIdInfo.Id: {2}",
        base::ShortTypeName(typeid(*this)), info.ConsentStatus, info.Id);
    if (std::exchange(cachedStatus, info.ConsentStatus) != info.ConsentStatus) {
        ConsentStatusChanged.Raise(info.ConsentStatus);
    }
    if (const auto request = std::exchange(outstandingRequest, std::nullopt)) request->TrySetResult(info);
}

namespace Android {
namespace {

/// Runs on the plugin's thread.
void AdvertisingIdInfoReceived(const sdk::AdvertisingIdAnswer& answer) {
    Log::InfoFormat("{0}::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: {1} id: {2} errorMessage: {3}",
                    "AndroidAdvertisingIdNativeProxy", answer.isLimitAdTrackingEnabled, answer.id,
                    answer.errorMessage);
    const AdvertisingIdInfo info{
        .IsSupported = true,
        .Id = answer.id,
        .ConsentStatus = answer.isLimitAdTrackingEnabled ? ConsentStatus::Denied : ConsentStatus::Granted,
        .ErrorMessage = answer.errorMessage};
    Utility::ThreadUtility::ExecuteOnMainThread([info] {
        if (auto* service = Core::GetService<AndroidAdvertisingIdService>()) {
            service->OnAdvertisingIdInfoReceived(info);
        }
    });
}

}  // namespace

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo() {
    Log::InfoFormat("{0}::FetchAdvertisingIdInfo", "AndroidAdvertisingIdService");
    sdk::Get<sdk::IAdvertisingIdPlugin>().FetchAdvertisingIdInfo(AdvertisingIdInfoReceived);
}

}  // namespace Android
}  // namespace Quorvel::AdvertisingId

namespace Quorvel::Privacy {

base::Task<ConsentViewResult> AdvertisingIdentifierConsentView::Show() {
    auto* service = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    if (!service) throw base::InvalidOperationException("No advertising identifier service is installed.");
    const AdvertisingId::AdvertisingIdInfo info = co_await service->GetAdvertisingIdInfoAsync();
    co_return {.Consents = {{.Type = ConsentType::AdvertisingIdentifier, .Status = info.ConsentStatus}}};
}

base::Task<ConsentViewResult> AdvertisingIdentifierConsentView::ShowLegalConsentManagement() {
    throw base::NotImplementedException("The advertising identifier has no management screen.");
}

}  // namespace Quorvel::Privacy
