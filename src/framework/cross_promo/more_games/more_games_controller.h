#pragma once

#include "framework/cross_promo/contracts/controllers.h"
#include "framework/cross_promo/more_games/more_games.h"

namespace Quorvel::CrossPromo {

class CrossPromoService;

/// Downloads and opens the More Games page, and tracks the clicks and impressions of the apps on it. It has
/// no queues: there is one page, and one ad object at a time.
class MoreGamesController final : public IAdUnitController,
                                  public IMoreGamesController,
                                  public IFullscreenAdController {
public:
    explicit MoreGamesController(CrossPromoService& service) : service(service) {}

    /// Every event applies to the current ad, whatever its id.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

    bool IsAvailable() const override { return !contentUrl.empty(); }
    void Initialize() override;
    void Deinitialize() override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    void SetWaterfallsData(std::vector<WaterfallEntry>) override {}
    bool IsAdAvailableForPlacement(const std::string&) override { return IsAvailable(); }
    void AdvanceQueue(const std::string&) override {}

    void SetMoreGamesData(const std::string& url, std::shared_ptr<AdInfos> infos) override;
    void SetClickTarget(std::shared_ptr<IClickTarget> target) override { clickTarget = std::move(target); }
    bool IsCurrentlyDisplayingFullscreenAd() const override { return isOnScreen; }
    bool IsDownloaded() const { return !hostHtmlLocalPath.empty(); }

    /// A page that does not arrive in time fails the current ad's show. The task fails when the web view
    /// does.
    base::Task<> ShowMoreGames();

private:
    base::Task<std::string> DownloadPage() const;
    void OpenWebView() const;
    /// The ids of the apps that the filter refuses, as the page wants them.
    std::string CheckLocalFilter() const;

    void OnShown(const std::string& data);
    void FailShow();
    void OnHidden();
    void OnClick(const std::string& data);
    base::Task<> ClickApp(std::string appId);
    void OnImpression(const std::string& data);

    CrossPromoService& service;
    std::string contentUrl;
    std::string hostHtmlLocalPath;
    std::shared_ptr<AdInfos> adInfos = std::make_shared<AdInfos>();
    std::shared_ptr<IClickTarget> clickTarget;
    std::shared_ptr<MoreGames> currentAd;
    bool isDisplaying = false;  ///< From the start of the download on.
    bool isOnScreen = false;
};

}  // namespace Quorvel::CrossPromo
