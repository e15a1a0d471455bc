/*
 * Creates the managers for ads, analytics and rating under one node, and the billboards with their
 * ad surfaces under the station. BuildOutsideServices sets up the plain managers first, then reads
 * the settings for analytics and rating, and ends with the in-world ads. That last step needs the
 * player's camera and the drag area, so both must exist before the call.
 */
#include "content/screens/outside_services.h"

#include "content/layers.h"
#include "content/models/signs.h"
#include "engine/render/camera.h"
#include "engine/storage/json.h"
#include "game/ads/ads_plugin_manager.h"
#include "game/ads/advertising_manager.h"
#include "game/ads/gadsme_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/analytics/rate_my_app.h"
#include "game/interaction/interaction_system.h"
#include "sdk/in_world_ads.h"
#include "sdk/plugins.h"

namespace content {
namespace {

void AddAnalyticsAndRating(Node& services) {
    // Read once for both managers, which take their texts from the same asset.
    const auto settings = engine::JsonField::LoadAsset("game_services.json");
    auto& analytics = services.AddChild("Analytics").Add<game::AnalyticsManager>();
    analytics.attributionKey = settings["attributionKey"].AsText();
    analytics.iPhoneAttributionKey = settings["iPhoneAttributionKey"].AsText();
    services.AddChild("Rating").Add<game::RateMyApp>().supportAddress = settings["supportAddress"].AsText();
}

void AddBillboard(Node& station, int index, game::GadsmeManager& manager) {
    // In front of the billboard's own poster and of its collider.
    const Vec3 lift{0, 0, -0.03f};
    const Plate poster = BuildBillboard(Place(station, "Billboard", site::Billboards[index]), index).poster;
    Node& surface = poster.node->AddChild("Ad", lift);
    auto& ad = surface.Add<game::GadsmeAdController>();
    // Placement names count from 1 while the index counts from 0, so the first billboard is
    // billboard_1. The size comes from the poster, so the ad follows any change to it.
    ad.gadsmePlacement = sdk::Get<sdk::IInWorldAds>().AddPlacement(
        surface, "billboard_" + std::to_string(index + 1), poster.size.x, poster.size.y);
    // The two lists grow together, so an ad and its surface share the same index.
    manager.ads.emplace_back(ad);
    manager.containers.emplace_back(surface);
}

void AddInWorldAds(Node& station, Node& services, Node& rotationArea) {
    auto& manager = services.AddChild("InWorldAds").Add<game::GadsmeManager>();
    manager.maxDistanceToClickAd = 9;
    manager.maxAngleToClickAd = 45;
    // The drag area lies over the view, so a tap on a billboard lands on it first. Unless it is
    // ignored, such a tap would count as one on the interface.
    manager.uiElementToIgnore = rotationArea;
    manager.layerMask = engine::MaskOf(layer::IgnoredByRays);
    // The result is used without a check, so the station must already hold the player with its
    // interaction system.
    manager.defaultCamera = station.GetInChildren<game::InteractionSystem>()->PlayerCamera;
    // The signed size matches the int index, which is also passed on to choose the site and the
    // name.
    for (int i = 0; i < std::ssize(site::Billboards); ++i) AddBillboard(station, i, manager);
}

}  // namespace

void BuildOutsideServices(Node& station, Node& rotationArea) {
    Node& services = station.AddChild("OutsideServices");
    services.AddChild("AdsPlugin").Add<game::AdsPluginManager>();
    services.AddChild("Advertising").Add<game::AdvertisingManager>();
    AddAnalyticsAndRating(services);
    AddInWorldAds(station, services, rotationArea);
}

}  // namespace content
