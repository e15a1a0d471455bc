#include "framework/cross_promo/source/messages.h"

#include "engine/platform/application.h"
#include "framework/cross_promo/source/signature_messages.h"
#include "framework/cross_promo/source/source_utils.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/metadata/system_locale_provider.h"

namespace Quorvel::CrossPromo::WaterfallSource {

CrossPromoWaterfallQuery CrossPromoWaterfallQuery::ForDevice(std::string appId,
                                                             const std::string& advertisingId) {
    const std::string& region = Metadata::SystemLocaleProvider::Current().RegionInfo.TwoLetterISORegionName;
    return {.productId = std::move(appId),
            .idfa = advertisingId,
            .gaid = advertisingId,
            .userCountry = region,
            .userRegion = region,
            .resolution = {engine::Screen().width, engine::Screen().height},
            .osType = GetPlatformID(),
            .supportedClickTargets = GetSupportedClickTargets(),
            .deviceModel = engine::App().info.deviceModel};
}

std::string CrossPromoWaterfallQuery::ToJson() const {
    return Json::SerializeToString(*this);
}

CrossPromoWaterfallResponse CrossPromoWaterfallResponse::Parse(std::string_view text) {
    return Json::DeserializeFromString<CrossPromoWaterfallResponse>(text);
}

MoreGamesResponse MoreGamesResponse::Parse(std::string_view text) {
    return Json::DeserializeFromString<MoreGamesResponse>(text);
}

std::string SignRequest::ToString() const {
    return Json::SerializeToString(*this);
}

std::string SignResponse::ToString() const {
    return Json::SerializeToString(*this);
}

}  // namespace Quorvel::CrossPromo::WaterfallSource
