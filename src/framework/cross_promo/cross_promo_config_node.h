/*
 * Holds the settings of the cross-promotion service: one block per ad unit, the choice of queue
 * source, and the limits and names used when queues are fetched. Each struct describes itself
 * through a Fields template, which passes every setting with its key to a visitor. The service
 * reads the node at its start and reaches the unit blocks through ForUnit.
 */
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "framework/cross_promo/model/ad_unit.h"
#include "framework/foundation/config/config_node.h"

namespace Quorvel::CrossPromo {

BOOST_DEFINE_ENUM_CLASS(EmbeddedSquareBehaviourOnClick, DoNothing, ShowNextVideo, Hide)
BOOST_DEFINE_ENUM_CLASS(EditorEventBehaviour, SendSuccessEvents, SendFailedEvents, DoNotSendEvents)

/// The name under which the units' main queues arrive.
inline constexpr const char* DefaultQueueName = "default";

struct AdUnitConfiguration {
    /// Used when the caller names no placement, or one without a queue.
    std::string defaultPlacementIdentifier = DefaultQueueName;
    int adsDownloadedInAdvance = 1;

    void Fields(auto& f) {
        f("defaultPlacementIdentifier", defaultPlacementIdentifier);
        f("adsDownloadedInAdvance", adsDownloadedInAdvance);
    }
};

// A unit whose settings extend the common block, so code that holds only an AdUnitConfiguration
// reference sees the placement and download count but not the two settings added here.
struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    // The member belongs to the base, whose initializer gives 1, so the different default of 2 has
    // to be assigned in the constructor body.
    EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
    float nextVideoDelay = 0.5f;  ///< Seconds.

    // Hides the base's Fields instead of overriding it, so the call at the end is what keeps the
    // two inherited settings visible to the visitor.
    void Fields(auto& f) {
        f("behaviourOnClick", behaviourOnClick);
        f("nextVideoDelay", nextVideoDelay);
        AdUnitConfiguration::Fields(f);
    }
};

/// The settings of the cross-promotion service.
class CrossPromoConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "CrossPromo";
    /// The queue that is kept on the device for when there is no network.
    static constexpr const char* OfflineQueueName = "offline";
    // Has to match the name under which the source is registered, because the service creates the
    // source from this text.
    static constexpr const char* DefaultCrossPromoWaterfallSourceType =
        "Quorvel.CrossPromo.WaterfallSource.CrossPromoWaterfallSource";
    static constexpr const char* VideoPauseJsCallString = "document.getElementById('main_video').pause();";

    std::string waterfallsSource = DefaultCrossPromoWaterfallSourceType;
    bool prepareQueuesOnInit = true;  ///< Otherwise the first provider that prepares an ad fetches them.
    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    AdUnitConfiguration bannerConfiguration;
    AdUnitConfiguration interstitialConfiguration;
    AdUnitConfiguration rewardedConfiguration;
    AdUnitConfiguration moreGamesConfiguration;
    AdUnitConfiguration interactiveIconsConfiguration;
    std::string iosSchemaTranslationUrl = "https://icons.forecourt.example/Schemes/com.zq.translation.csv";
    int maximumConcurrentDownloads = 3;
    EditorEventBehaviour editorEventBehaviour = EditorEventBehaviour::SendSuccessEvents;
    // A name may appear twice; the service asks for each distinct one once.
    std::vector<std::string> additionalQueues;

    // The reference points into this node, so it is valid only as long as the caller, or someone
    // else, keeps the node alive.
    const AdUnitConfiguration& ForUnit(AdUnit adUnit) const {
        switch (adUnit) {
            case AdUnit::EmbeddedSquare: return embeddedSquareConfiguration;
            case AdUnit::Banner: return bannerConfiguration;
            case AdUnit::Interstitial: return interstitialConfiguration;
            case AdUnit::Rewarded: return rewardedConfiguration;
            case AdUnit::MoreGames: return moreGamesConfiguration;
            case AdUnit::InteractiveIcon: return interactiveIconsConfiguration;
        }
        // Reached only by a value that no case names, such as a number cast to the enum.
        throw base::ArgumentOutOfRangeException("adUnit");
    }

    // The result tells whether a setting was changed, not whether the node was valid: an empty
    // source name is replaced by the default and gives true, while any other name is left alone,
    // even an unknown one, and gives false.
    bool Validate() override {
        if (!waterfallsSource.empty()) return false;
        waterfallsSource = DefaultCrossPromoWaterfallSourceType;
        return true;
    }

    void Fields(auto& f) {
        f("waterfallsSource", waterfallsSource);
        f("prepareQueuesOnInit", prepareQueuesOnInit);
        f("embeddedSquareConfiguration", embeddedSquareConfiguration);
        f("bannerConfiguration", bannerConfiguration);
        f("interstitialConfiguration", interstitialConfiguration);
        f("rewardedConfiguration", rewardedConfiguration);
        f("moreGamesConfiguration", moreGamesConfiguration);
        f("interactiveIconsConfiguration", interactiveIconsConfiguration);
        f("iosSchemaTranslationUrl", iosSchemaTranslationUrl);
        f("maximumConcurrentDownloads", maximumConcurrentDownloads);
        f("editorEventBehaviour", editorEventBehaviour);
        f("additionalQueues", additionalQueues);
    }
};

/// The live section of the loaded configuration.
std::shared_ptr<const CrossPromoConfigNode> CrossPromoConfig();

}  // namespace Quorvel::CrossPromo
