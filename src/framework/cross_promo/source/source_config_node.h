#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/cross_promo/model/ad_unit.h"
#include "framework/foundation/config/config_node.h"

namespace Quorvel::CrossPromo::WaterfallSource {

BOOST_DEFINE_ENUM_CLASS(EmulatedStore, GooglePlay, AmazonApps, SamsungGalaxy)

/// Which campaign server is asked, and for which units.
class CrossPromoWaterfallSourceConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "CrossPromoWaterfallSourceConfigNode";
    static constexpr const char* ProductionServerUrl = "https://campaigns.forecourt.example";
    static constexpr const char* QueueApiRoute = "/api/runtime/queue";
    static constexpr const char* MoreGamesApiRoute = "/api/runtime/MoreGamesQueue";
    static constexpr const char* SkAdNSignatureApiRoute = "api/get-skad-signature";
    static constexpr const char* WhitelistsApiRoute = "api/Whitelists/{productId}";

    /// The live section of the loaded configuration.
    static std::shared_ptr<const CrossPromoWaterfallSourceConfigNode> Current();

    bool useProductionServer = true;
    std::string customServerUrl;
    bool queryForBanners = true;
    bool queryForEmbeddedSquare = true;
    bool queryForInterstitials = true;
    bool queryForRewarded = true;
    bool queryForMoreGames = false;
    bool queryForInteractiveIcons = true;
    /// Nothing reads these three, but old configuration files hold them.
    bool useDifferentAppIdInEditor = false;
    std::string applicationIdentifier;
    std::string editorIdfa = "11122233-0000-0000-0000-000000000000";
    /// The page that hosts banner and icon creatives.
    std::string bannerHtmlContainer = std::string(ProductionServerUrl) + "/templates/banner-container.html";
    bool emulateTargetStore = false;  ///< Only in debug builds.
    EmulatedStore emulatedTargetStore = EmulatedStore::GooglePlay;

    std::string ServiceUrl() const;
    bool QueriesFor(AdUnit adUnit) const;
    /// The server's names of the units asked for, More Games aside.
    std::vector<std::string> GetSupportedAdUnits() const;

    void Fields(auto& f) {
        f("useProductionServer", useProductionServer);
        f("customServerUrl", customServerUrl);
        f("queryForBanners", queryForBanners);
        f("queryForEmbeddedSquare", queryForEmbeddedSquare);
        f("queryForInterstitials", queryForInterstitials);
        f("queryForRewarded", queryForRewarded);
        f("queryForMoreGames", queryForMoreGames);
        f("queryForInteractiveIcons", queryForInteractiveIcons);
        f("useDifferentAppIdInEditor", useDifferentAppIdInEditor);
        f("applicationIdentifier", applicationIdentifier);
        f("editorIdfa", editorIdfa);
        f("bannerHtmlContainer", bannerHtmlContainer);
        f("emulateTargetStore", emulateTargetStore);
        f("emulatedTargetStore", emulatedTargetStore);
    }
};

}  // namespace Quorvel::CrossPromo::WaterfallSource
