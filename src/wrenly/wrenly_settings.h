/*
 * Gathers the client's fixed strings and the server addresses it uses. The addresses sit in one
 * shared object that can be changed at run time, while the rest are compile-time constants.
 */
#pragma once

#include <string>

#include "base/runtime.h"

namespace wrenly::WrenlySettings {

/// The studio's addresses. Change them before `Wrenly::Initialize`.
struct Addresses {
    std::string ConfigUrlTemplate = "https://content.wrenly.example/{0}/config.json";
    std::string ProductionServerPathTemplate = "https://content.wrenly.example/{0}";
    std::string TestServerPathTemplate = "https://test.wrenly.example/{0}";
    std::string PrivacyPolicyURL = "https://wrenly.example/privacy";
};

// Returns the shared object itself, so a change made through it is seen by later readers.
inline Addresses& Servers() {
    return base::Static<Addresses>();
}

// The logger puts this into a `Format` pattern when a message has arguments, so braces in it would
// be read as placeholders.
constexpr const char* LoggerPrefix = "<color=white>wrenly</color>:";
constexpr const char* ConfigPrefsKey = "_wrenly_config_backup";
constexpr const char* LocalAssetsFileName = "WrenlyData.dat";
constexpr const char* InterstitialAdTypeString = "interstitial";
constexpr const char* RewardedAdTypeString = "video";
constexpr int DefaultInterstitialDelay = 60;  ///< Seconds.

/// Keys of the configuration's metadata.
constexpr const char* AdsBehaviourKey = "show_type";
constexpr const char* InterstitialDelayKey = "interstitial_delay";
// `{0}` is the place for a location's name: filled with `menu`, the key reads
// `interstitial_menu_delay`.
constexpr const char* InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
constexpr const char* InterstitialFirstBootKey = "interstitial_first_boot";

// Shown as the body of the dialog that `ShowGdprWindow` opens.
constexpr const char* GDPRMessage =
    "We don’t collect your personal data, however our ads suppliers may use them to personalise ads for you. "
    "Our analytics partners may collect some of the usage data to enable us improving the application. "
    "You’ll "
    "find links to our partners’ privacy policies in our Privacy Policy.\nYou can opt-out ads tracking and "
    "disable analytics from settings. By pressing OK you agree that this usage data may be used for some "
    "analysis and improvements of this application.";

}  // namespace wrenly::WrenlySettings
