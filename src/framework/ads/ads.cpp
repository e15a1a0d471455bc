/*
 * Enters the ad units, selectors, providers and tester foldouts in the type registry that the
 * caller passes in. Selectors go in under the string that configuration files use, and
 * `AdvertisementsConfigNode` later finds them by it. Former names lead to the same entry, so older
 * configurations keep working.
 */
#include "framework/ads/ads.h"

#include "framework/ads/contracts/registration.h"
#include "framework/ads/controllers/banner_controller.h"
#include "framework/ads/level_play/level_play_providers.h"
#include "framework/ads/selectors/orlix_selector.h"
#include "framework/ads/selectors/simple_selectors.h"
#include "framework/ads/tester/advertisements_foldout.h"
#include "framework/ads/tester/mediation_foldouts.h"
#include "framework/foundation/tester/register_foldout.h"

namespace Quorvel::Advertisements {
namespace {

/// Configuration files spell a selector's name with a suffix.
template <class Selector>
void RegisterSelector(base::TypeRegistry& registry, std::vector<std::string> formerly = {}) {
    // The sum must equal the configured string exactly.
    // `AdvertisementsConfigNode::FallbackSelector`, for one, spells out the entry of
    // `FirstReadySelector`, suffix included, so renaming or moving that class means changing the
    // constant too.
    registry.Add<ISelector, Selector>(base::TypeName(typeid(Selector)) + "`1", std::move(formerly));
}

}  // namespace

void RegisterAdvertisements(base::TypeRegistry& registry) {
    RegisterAdUnit<InterstitialController>(registry);
    RegisterAdUnit<Rewarded::RewardedController>(registry);
    RegisterAdUnit<Banners::BannerController>(registry);
    // The former name lacks the `Selectors` part.
    RegisterSelector<Selectors::FirstReadySelector>(registry,
                                                    {"Quorvel.Advertisements.FirstReadySelector`1"});
    // Here the class name changed as well: `CrossPromoFirst` in an old file finds
    // `CrossPromoFirstSelector`. Dropping a former name would send such files to the fallback
    // selector.
    RegisterSelector<Selectors::CrossPromoFirstSelector>(registry,
                                                         {"Quorvel.Advertisements.CrossPromoFirst`1"});
    RegisterSelector<Selectors::CrossPromoLastSelector>(registry,
                                                        {"Quorvel.Advertisements.CrossPromoLast`1"});
    // Without former names, only the current spelling finds it.
    RegisterSelector<Selectors::OrlixSelector>(registry);
    Quorvel::VazezaDID::RegisterFoldout<VazezaDID::AdvertisementsFoldout>(registry);
}

void RegisterMediation(base::TypeRegistry& registry) {
    RegisterProvider<LevelPlay::LevelPlayInterstitialProvider>(registry);
    RegisterProvider<LevelPlay::LevelPlayRewardedProvider>(registry);
    RegisterProvider<LevelPlay::LevelPlayBannerProvider>(registry);
    Quorvel::VazezaDID::RegisterFoldout<LevelPlay::LevelPlayFoldout>(registry);
    Quorvel::VazezaDID::RegisterFoldout<UserJourney::UserJourneyFoldout>(registry);
}

}  // namespace Quorvel::Advertisements
