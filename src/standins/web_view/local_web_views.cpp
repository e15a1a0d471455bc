/*
 * Plays the part of the four web views and reports to the game what a real page would. Show and
 * ShowBanner go through Open, which loads the page and queues "shown"; later events follow from
 * clicks and closing, or at once when the visitor is not the player. Events pass through Report
 * and the delayed queue of StandIn, so the listener is not called from inside the game's own call.
 * With an unchanged delay they arrive in the order they were reported.
 */
#include "standins/web_view/local_web_views.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/plugins.h"
#include "standins/settings.h"

namespace standins {
namespace {

using nlohmann::json;

constexpr const char* Section = "webView";

/// Pages come from a server, and need not be valid UTF-8.
std::string TextOf(const json& payload) {
    // With the library's default handler an invalid byte would make dump throw; here it becomes
    // the replacement character.
    return payload.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ClickPayload(PageKind kind, const PageApp* app) {
    // No app means that the page as a whole was clicked.
    if (!app) return "click";
    // The library makes an object of a braced list whose entries are pairs that start with a
    // string. For the id "a" this gives {"platformId":"a","type":"click"}.
    if (kind == PageKind::MoreGames) return TextOf({{"type", "click"}, {"platformId", app->id}});
    return TextOf({{"links", app->clickLinks}, {"platformId", app->id}});
}

std::string ImpressionPayload(PageKind kind, const std::vector<PageApp>& apps) {
    // Games "a" and "b" in a catalogue give {"platformIds":["a","b"],"type":"impression"}. Other
    // kinds list an object with links and id for each game under "data".
    json seen = json::array();
    for (const PageApp& app : apps)
        seen.push_back(kind == PageKind::MoreGames
                           ? json(app.id)
                           : json{{"links", app.impressionLinks}, {"platformId", app.id}});
    return TextOf(kind == PageKind::MoreGames ? json{{"type", "impression"}, {"platformIds", seen}}
                                              : json{{"data", seen}});
}

}  // namespace

LocalWebView::LocalWebView() : StandIn(Section) {
    ReadSettings(Section, [this](const engine::JsonField& settings) {
        visitor = settings["visitor"].AsEnum<Visitor>();
    });
}

void LocalWebView::SetAdEventListener(sdk::WebViewAdEventListener newListener) {
    record.Add("SetAdEventListener");
    listener = std::move(newListener);
}

void LocalWebView::Report(std::string adId, std::string eventId, std::string data) {
    Answer([this, adId, eventId, data] {
        // The listener may set another one.
        if (const auto current = listener) current(adId, eventId, data);
    });
}

std::optional<Page> LocalWebView::Open(const std::string& adId, const std::string& pagePath,
                                       const std::string& replacements) {
    record.Add("Show " + adId + " " + replacements);
    // An outcome other than Success skips the file altogether and counts as having no page.
    auto page = behaviour.outcome == Outcome::Success ? Page::Load(pagePath, replacements) : std::nullopt;
    Report(adId, "shown", page ? "true" : "false");
    return page;
}

void LocalBannerView::ShowBanner(const std::string& adId, const std::string& pagePath,
                                 const std::string& replacements) {
    TakeDown();
    // A hidden banner comes back under its own id, and must not be told that it was pushed out.
    if (const std::string old = std::exchange(loadedId, adId); !old.empty() && old != adId)
        Report(old, "override");
    if (const auto page = Open(adId, pagePath, replacements))
        strip = ShowBannerPage(*page, [this, adId] { Report(adId, "click"); });
}

void LocalBannerView::HideBanner() {
    record.Add("HideBanner");
    TakeDown();
}

void LocalBannerView::UnloadBanner() {
    record.Add("UnloadBanner");
    TakeDown();
    // The id is cleared as it is reported, so a second unload sends no event. HideBanner keeps the
    // id, because a hidden banner is still loaded.
    if (!loadedId.empty()) Report(std::exchange(loadedId, {}), "unloaded");
}

void LocalBannerView::TakeDown() const {
    // `strip` is not reset, so hiding and then unloading relies on the reference testing false
    // once its node is gone.
    if (strip) strip->DestroyNow();
}

void LocalFullscreenView::Show(PageKind kind, const std::string& adId, const std::string& pagePath,
                               const std::string& replacements) {
    const auto page = Open(adId, pagePath, replacements);
    if (!page) return;
    if (!page->apps.empty()) Report(adId, "impression", ImpressionPayload(kind, page->apps));

    // The screen outlives this call, so the handlers hold their own copies of the kind and id.
    const PageHandlers handlers{
        .clicked = [this, kind, adId](const PageApp* app) { Report(adId, "click", ClickPayload(kind, app)); },
        .closed =
            [this, kind, adId](bool watched) {
                // Only a rewarded page says whether it was watched to the end; the others send no
                // data.
                Report(adId, "hidden", kind != PageKind::Rewarded ? "" : watched ? "true" : "false");
            }};
    if (visitor == Visitor::Player) {
        ShowFullscreenPage(*page, kind, handlers);
        return;
    }
    // A Click visitor on a rewarded page without games reports "shown" with "true", "click" with
    // "click", then "hidden" with "true".
    if (visitor == Visitor::Click) handlers.clicked(page->apps.empty() ? nullptr : &page->apps.front());
    handlers.closed(visitor != Visitor::Skip);
}

void InstallWebViewStandIns() {
    sdk::Install<sdk::IWebViewBanner>(std::make_shared<LocalBannerView>());
    sdk::Install<sdk::IWebViewInterstitial>(std::make_shared<LocalInterstitialView>());
    sdk::Install<sdk::IWebViewRewarded>(std::make_shared<LocalRewardedView>());
    sdk::Install<sdk::IWebViewMoreGames>(std::make_shared<LocalMoreGamesView>());
}

}  // namespace standins
