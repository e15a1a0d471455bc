/*
 * Fills the type registry with the concrete types that the cross-promotion service and the
 * advertisements service later create through reflection. The service itself works with
 * interfaces, so replacing an implementation means changing a registration here.
 */
#include "framework/cross_promo/cross_promo.h"

#include "framework/ads/contracts/registration.h"
#include "framework/cross_promo/android/android_platform.h"
#include "framework/cross_promo/android/click_target_android.h"
#include "framework/cross_promo/cross_promo_foldout.h"
#include "framework/cross_promo/providers/providers.h"
#include "framework/cross_promo/source/waterfall_source.h"
#include "framework/cross_promo/tracking/impression_targets.h"
#include "framework/foundation/tester/register_foldout.h"

namespace Quorvel::CrossPromo {

void RegisterCrossPromo(base::TypeRegistry& registry) {
    using Utility::ReflectionUtility::Register;
    // CrossPromoConfigNode chooses the source by its name in text and spells out this type as its
    // default, so a rename here has to be matched there.
    Register<IWaterfallsSource, WaterfallSource::CrossPromoWaterfallSource>(registry);
    Register<IAdFilter, AdFilterAndroid>(registry);
    Register<TrackingEvents, TrackingEventsAndroid>(registry);
    // Both click targets share one interface. The service creates each and ranks them by
    // Priority(), not by the order here.
    Register<IClickTarget, ClickTargetAndroid>(registry);
    Register<IClickTarget, ClickTargetWeb>(registry);
    Register<IImpressionTarget, EngineWebRequestImpressionTarget>(registry);
    Register<IImpressionTarget, DefaultImpressionTarget>(registry);
    VazezaDID::RegisterFoldout<CrossPromoVazezaDIDFoldout>(registry);
}

void RegisterCrossPromoProviders(base::TypeRegistry& registry) {
    using namespace Advertisements;
    using namespace Advertisements::CrossPromoProvider;
    RegisterAdUnit<AdvertisementsProvider::MoreGames::MoreGamesController>(registry);
    RegisterProvider<CrossPromoBannerProvider>(registry);
    RegisterProvider<CrossPromoInterstitialProvider>(registry);
    RegisterProvider<CrossPromoRewardedProvider>(registry);
    RegisterProvider<CrossPromoMoreGamesProvider>(registry);
}

}  // namespace Quorvel::CrossPromo
