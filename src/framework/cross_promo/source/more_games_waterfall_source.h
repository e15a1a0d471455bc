#pragma once

#include "framework/cross_promo/contracts/controllers.h"
#include "framework/cross_promo/source/campaign_client.h"

namespace Quorvel::CrossPromo::WaterfallSource {

/// Fetches the More Games page's address and apps. The first usable answer serves until the program ends.
/// Held by shared pointer.
class MoreGamesWaterfallSource : public std::enable_shared_from_this<MoreGamesWaterfallSource> {
public:
    bool ContentFetched() const { return htmlUrl.has_value(); }

    /// Gets the data at once when it is there, otherwise when it comes.
    void AttachController(IMoreGamesController* newController);
    void QueryForMoreGames(const std::string& appId, const std::string& advertisingId);
    /// Drops the controller and ends the retries.
    void Stop();

private:
    base::Task<> FetchContent(CrossPromoWaterfallQuery query);
    /// False when the text could not be read.
    bool OnContentFetched(const std::string& text);
    void AddApp(const std::string& id, const CrossPromoClickTarget& targets,
                const CrossPromoAnalytics& analytics);
    void InformController() const;

    CampaignClient client;
    IMoreGamesController* controller = nullptr;
    std::optional<std::string> htmlUrl;
    std::shared_ptr<IMoreGamesController::AdInfos> adInfos =
        std::make_shared<IMoreGamesController::AdInfos>();
};

}  // namespace Quorvel::CrossPromo::WaterfallSource
