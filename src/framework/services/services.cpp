/*
 * Fills the type registry with the Android side of the platform services. Most entries pair an
 * interface with the class that implements it, so that code which knows just the interface can
 * obtain the class; the rest add pages to the tester. Registration has to come before the first
 * lookup of a backend, because a lookup that finds no class throws.
 */
#include "framework/services/services.h"

#include "framework/foundation/tester/register_foldout.h"
#include "framework/services/advertising_id/advertising_id_service.h"
#include "framework/services/analytics/android_firebase.h"
#include "framework/services/business_logic/business_logic_foldout.h"
#include "framework/services/consent/android_usercentrics.h"
#include "framework/services/crash_reporting/crashlytics_service.h"
#include "framework/services/game_kit/orlix_foldouts.h"
#include "framework/services/remote_config/android_remote_config.h"
#include "framework/services/remote_config/remote_config_foldout.h"
#include "framework/services/remote_config/remote_config_handler.h"
#include "framework/services/social/facebook_service.h"

namespace Quorvel {

void RegisterPlatformModules(base::TypeRegistry& registry) {
    using namespace Privacy;
    using Utility::ReflectionUtility::Register;
    using VazezaDID::RegisterFoldout;

    // Two classes are registered for IConsentView, so this interface does not stand for a single
    // implementation.
    Register<IConsentView, Usercentrics::UsercentricsConsentView>(registry);
    Register<IConsentView, AdvertisingIdentifierConsentView>(registry);
    Register<Usercentrics::UsercentricsNativeProxyWrapper,
             Usercentrics::Android::AndroidUsercentricsNativeProxyWrapper>(registry);
    Register<Firebase::IFirebase, Firebase::Android::AndroidFirebase>(registry);
    // FirebaseRemoteConfigService and the handler registered below both work on this backend.
    Register<Firebase::IFirebaseRemoteConfig, Firebase::Android::AndroidFirebaseRemoteConfig>(registry);
    Register<Initialization::IRemoteConfigHandler, Firebase::FirebaseRemoteConfigHandler>(registry);

    RegisterFoldout<Firebase::FirebaseSDKFoldout>(registry);
    RegisterFoldout<Firebase::FirebaseCrashlyticsFoldout>(registry);
    RegisterFoldout<Firebase::FirebaseRemoteConfigFoldout>(registry);
    RegisterFoldout<Facebook::FacebookFoldout>(registry);
    RegisterFoldout<BusinessLogic::VazezaDIDFoldouts::BusinessLogicFoldout>(registry);
    RegisterFoldout<VazezaDID::Orlix::OrlixAdsVazezaDID>(registry);
    // A different class from FirebaseSDKFoldout above, despite the similar name.
    RegisterFoldout<VazezaDID::Orlix::FirebaseFoldout>(registry);
}

}  // namespace Quorvel
