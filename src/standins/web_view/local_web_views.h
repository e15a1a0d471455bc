#pragma once

#include "engine/scene/ref.h"
#include "sdk/web_view_ads.h"
#include "standins/stand_in.h"
#include "standins/web_view/page_screens.h"

namespace standins {

/// Who operates a fullscreen page. All but the player act at once and without a screen: they skip the
/// creative, watch it to its end, or click it (its first game, if it has several) and then watch it.
BOOST_DEFINE_ENUM_CLASS(Visitor, Player, Skip, Watch, Click)

/// What the four web views share: their settings, and the listener that hears of events in a later frame.
class LocalWebView : public StandIn, public virtual sdk::IWebView {
public:
    Visitor visitor = Visitor::Player;

    void SetAdEventListener(sdk::WebViewAdEventListener newListener) final;
    /// Sends an event as if the page had.
    void Report(std::string adId, std::string eventId, std::string data = {});

protected:
    LocalWebView();

    /// Reports "shown" with whether there is a page.
    std::optional<Page> Open(const std::string& adId, const std::string& pagePath,
                             const std::string& replacements);

private:
    sdk::WebViewAdEventListener listener;
};

/// Shows one banner at a time.
class LocalBannerView final : public LocalWebView, public sdk::IWebViewBanner {
public:
    void Initialize() override { record.Add("Initialize"); }
    void ShowBanner(const std::string& adId, const std::string& pagePath,
                    const std::string& replacements) override;
    void HideBanner() override;
    void UnloadBanner() override;

private:
    void TakeDown() const;

    std::string loadedId;
    engine::Ref<engine::Node> strip;
};

/// A web view that covers the game until it is closed.
class LocalFullscreenView : public LocalWebView {
protected:
    void Show(PageKind kind, const std::string& adId, const std::string& pagePath,
              const std::string& replacements);
};

class LocalInterstitialView final : public LocalFullscreenView, public sdk::IWebViewInterstitial {
public:
    void ShowInterstitial(const std::string& adId, const std::string& pagePath,
                          const std::string& replacements) override {
        Show(PageKind::Interstitial, adId, pagePath, replacements);
    }
};

class LocalRewardedView final : public LocalFullscreenView, public sdk::IWebViewRewarded {
public:
    void ShowRewarded(const std::string& adId, const std::string& pagePath,
                      const std::string& replacements) override {
        Show(PageKind::Rewarded, adId, pagePath, replacements);
    }
};

class LocalMoreGamesView final : public LocalFullscreenView, public sdk::IWebViewMoreGames {
public:
    void ShowMoreGames(const std::string& adId, const std::string& pagePath,
                       const std::string& replacements) override {
        Show(PageKind::MoreGames, adId, pagePath, replacements);
    }
};

/// Installs one of each.
void InstallWebViewStandIns();

}  // namespace standins
