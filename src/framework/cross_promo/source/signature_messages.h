#pragma once

#include "framework/cross_promo/contracts/sources.h"

// Messages that the campaign server knows and this platform never sends.
namespace Quorvel::CrossPromo::WaterfallSource {

struct PayloadBase {
    std::string idfa;
    std::string idfv;
    std::string appId;

    void Fields(auto& f) {
        f("idfa", idfa, {.alias = "tracking_idfa"});
        f("idfv", idfv, {.alias = "tracking_idfv"});
        f("appId", appId, {.alias = "app_id"});
    }
};

struct EventPayload : PayloadBase {
    std::string eventType;
    std::string adUnitType;
    std::string promotedAppName;
    std::string promotedAppId;
    std::string promotedAppType;
    std::string clickTrackingUrl;
    std::string assetUrl;

    void Fields(auto& f) {
        f("eventType", eventType, {.alias = "event_type"});
        f("adUnitType", adUnitType, {.alias = "placement_name"});
        f("promotedAppName", promotedAppName, {.alias = "promoted_app_name"});
        f("promotedAppId", promotedAppId, {.alias = "promoted_app_id"});
        f("promotedAppType", promotedAppType, {.alias = "promoted_app_type"});
        f("clickTrackingUrl", clickTrackingUrl, {.alias = "url"});
        f("assetUrl", assetUrl, {.alias = "asset"});
        PayloadBase::Fields(f);
    }
};

struct SignRequest {
    std::string promotedAppId;
    std::string sourceAppId;
    std::string adUnit;
    std::string apiVersion = "2.1";
    std::uint16_t fidelityType = 0;

    std::string ToString() const;

    void Fields(auto& f) {
        f("promotedAppId", promotedAppId, {.alias = "promoted_app_id"});
        f("sourceAppId", sourceAppId, {.alias = "source_app_id"});
        f("adUnit", adUnit, {.alias = "ad_unit"});
        f("apiVersion", apiVersion, {.alias = "api_version"});
        f("fidelityType", fidelityType, {.alias = "fidelity_type"});
    }
};

struct SignResponse final : IAdSignature {
    std::string promotedAppId;
    std::string sourceAppId;
    std::string nonce;
    std::string signature;
    std::uint16_t campaignId = 0;
    std::int64_t timestamp = 0;
    std::string adNetworkSourceIdentifier;

    std::string Signature() const override { return signature; }
    std::string Nonce() const override { return nonce; }
    std::int64_t Timestamp() const override { return timestamp; }
    std::uint16_t CampaignId() const override { return campaignId; }
    std::string PromotedAppId() const override { return promotedAppId; }
    std::string PromotingAppId() const override { return sourceAppId; }
    std::string ToString() const;

    void Fields(auto& f) {
        f("promotedAppId", promotedAppId, {.alias = "promoted_app"});
        f("sourceAppId", sourceAppId, {.alias = "source_app"});
        f("nonce", nonce);
        f("signature", signature);
        f("campaignId", campaignId, {.alias = "campaign_id"});
        f("timestamp", timestamp);
        f("adNetworkSourceIdentifier", adNetworkSourceIdentifier);
    }
};

}  // namespace Quorvel::CrossPromo::WaterfallSource
