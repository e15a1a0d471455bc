#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/task.h"
#include "base/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "framework/foundation/config/config_node.h"
#include "framework/foundation/json/engine_types.h"

namespace Quorvel::VazezaDID::Configuration {

BOOST_DEFINE_ENUM_CLASS(FillContentMoment, OnFoldoutFirstExpanded, OnVazezaDIDOpened)
BOOST_DEFINE_ENUM_CLASS(RemoteFlagState, Unspecified, Enabled, Disabled)
/// `None` is the middle of the screen.
BOOST_DEFINE_ENUM_CLASS(ScreenCorner, TopLeft, BottomLeft, TopRight, BottomRight, None)

struct GeneralConfiguration {
    bool showOnStartup = false;
    /// The remote switch may overwrite it for the run.
    bool disableVazezaDID = false;
    /// Reopens the overlay at start when it was open at the end of the last run.
    bool rememberStateBetweenSessions = true;
    FillContentMoment fillContentMoment = FillContentMoment::OnFoldoutFirstExpanded;
    bool useFirebaseRemoteConfig = true;

    void Fields(auto& f) {
        f("showOnStartup", showOnStartup);
        f("disableVazezaDID", disableVazezaDID);
        f("rememberStateBetweenSessions", rememberStateBetweenSessions);
        f("fillContentMoment", fillContentMoment);
        f("useFirebaseRemoteConfig", useFirebaseRemoteConfig);
    }
};

/// The corner gesture that opens the overlay.
struct LauncherConfiguration {
    static constexpr std::size_t ShortestSequence = 3;

    /// Top left, top right, bottom right, bottom left: once around the screen, clockwise.
    std::vector<ScreenCorner> sequence{ScreenCorner::TopLeft, ScreenCorner::TopRight,
                                       ScreenCorner::BottomRight, ScreenCorner::BottomLeft};
    /// A fraction of the screen's width and of its height.
    float cornerSize = 0.2f;

    void Fields(auto& f) {
        f("sequence", sequence);
        f("cornerSize", cornerSize);
    }
};

struct DisplayConfiguration {
    float sortingOrder = 100;
    std::string panelSettingsFileName = "VazezaDID_PanelSettings";
    std::string uxmlFileName = "VazezaDID_Layout";
    /// The console's top bar carries an auto-scroll toggle.
    bool showAutoScrollOnMain = true;
    /// 0..1.
    float backgroundOpacity = 0.7f;

    void Fields(auto& f) {
        f("sortingOrder", sortingOrder);
        f("panelSettingsFileName", panelSettingsFileName);
        f("uxmlFileName", uxmlFileName);
        f("showAutoScrollOnMain", showAutoScrollOnMain);
        f("backgroundOpacity", backgroundOpacity);
    }
};

/// Colours the console's rows that hold its text, while the tester switches it on.
struct ColorFilterConfiguration {
    std::string filterString = "OrlixSelector";
    engine::Color color{0, 1, 0, 1};
    /// Set by the console page at run time; the file neither gives nor keeps it.
    bool enabled = true;

    void Fields(auto& f) {
        f("filterString", filterString);
        f("color", color);
    }
};

struct ConsoleConfiguration {
    bool showConsole = true;
    int bufferLength = 3000;
    /// How many of the oldest messages go at once.
    int bufferRemoveChunk = 100;
    /// A negative length turns trimming off.
    int maxMessageLen = 300;
    std::vector<ColorFilterConfiguration> colorFilters{
        {"OrlixSelector", {0.2f, 0.7f, 0.2f, 1}, false}, {"Advertisements", {0.6f, 0.4f, 0.8f, 1}, false},
        {"Engine", {0.8f, 0.2f, 0.7f, 1}, false},        {"DidurEvurovero", {0.6f, 0.4f, 0.4f, 1}, false},
        {"the", {0.6f, 0.7f, 0.4f, 1}, false},
    };
    std::vector<std::string> predefinedFilters{"OrlixSelector", "Advertisements", "DidurEvurovero", "Engine",
                                               "error"};

    void Fields(auto& f) {
        f("showConsole", showConsole);
        f("bufferLength", bufferLength);
        f("bufferRemoveChunk", bufferRemoveChunk);
        f("maxMessageLen", maxMessageLen);
        f("colorFilters", colorFilters);
        f("predefinedFilters", predefinedFilters);
    }
};

/// The frame-time graph. Colours are nominally bytes over 255, as the texture stores them.
struct FPSCounterSettings {
    bool captureInTheBackground = true;
    /// Also the texture's width in pixels.
    int sampleCount = 240;
    int textureHeight = 40;
    engine::Color plotColor{0, 1, 0, 1};
    engine::Color guidesColor{0.2f, 0.7f, 0.7f, 0.5f};
    engine::Color bgColor{0.12f, 0.4f, 0.3f, 0.6f};
    engine::Color bgColorAlt{0.4f, 0.5f, 0.5f, 0.6f};
    engine::Color markerColor{0.9f, 0.2f, 0.2f, 1};
    /// In fractions of the screen, from the top left.
    engine::Rect initialRectNormalized{0.01f, 0.01f, 0.98f, 0.2f};
    int fontSize = 20;
    /// Scales the alpha of background, stripes, guides, bars and markers.
    float opacity = 0.6f;
    /// Seconds.
    float textureRefreshInterval = 0.1f;

    void Fields(auto& f) {
        f("captureInTheBackground", captureInTheBackground);
        f("sampleCount", sampleCount);
        f("textureHeight", textureHeight);
        f("plotColor", plotColor);
        f("guidesColor", guidesColor);
        f("bgColor", bgColor);
        f("bgColorAlt", bgColorAlt);
        f("markerColor", markerColor);
        f("initialRectNormalized", initialRectNormalized);
        f("fontSize", fontSize);
        f("opacity", opacity);
        f("textureRefreshInterval", textureRefreshInterval);
    }
};

/// Only `foldoutName` and `enabled` are read.
struct FoldoutVisibilityPreference {
    std::string foldoutType;
    std::string foldoutName;
    bool enabled = true;
    bool enabledByDefault = true;

    void Fields(auto& f) {
        f("foldoutType", foldoutType);
        f("foldoutName", foldoutName);
        f("enabled", enabled);
        f("enabledByDefault", enabledByDefault);
    }
};

/// Which tool pages the overlay makes.
struct FoldoutVisibility {
    std::vector<FoldoutVisibilityPreference> foldoutStatus;

    /// The first preference named for the class's short name decides; otherwise the class's default.
    bool ShouldDisplayFoldout(const base::TypeInfo& page) const;
    static bool GetDefaultEnabledStatus(const base::TypeInfo& page);

    void Fields(auto& f) { f("foldoutStatus", foldoutStatus); }
};

class FirebaseRemoteEnableCheck;

/// The overlay's section of the configuration.
class VazezaDIDConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "VazezaDIDConfigNode";
    /// An integer preference: 1 when the overlay was open at the end of the last run, 0 when closed.
    static constexpr std::string_view VisibilityPrefsKey = "VazezaDIDVisibilityKey";

    VazezaDIDConfigNode();
    ~VazezaDIDConfigNode() override;

    GeneralConfiguration generalConfiguration;
    LauncherConfiguration launcherConfiguration;
    DisplayConfiguration displayConfiguration;
    ConsoleConfiguration console;
    FPSCounterSettings fpsCounterSettings;
    FoldoutVisibility enabledStatusConfiguration;

    /// Never while switched off; then always when so configured; else when it was open last time and that
    /// is to be remembered.
    bool ShouldShowOnStart() const;
    bool SavedState() const;

    /// Asks the remote switch, unless configured not to, and applies its answer to `disableVazezaDID` of
    /// this object, for the rest of the run.
    static base::Task<RemoteFlagState> UpdateRemoteConfigAsync(std::shared_ptr<VazezaDIDConfigNode> node);

    void Fields(auto& f) {
        f("generalConfiguration", generalConfiguration);
        f("launcherConfiguration", launcherConfiguration);
        f("displayConfiguration", displayConfiguration);
        f("console", console);
        f("fpsCounterSettings", fpsCounterSettings);
        f("enabledStatusConfiguration", enabledStatusConfiguration);
    }

private:
    std::shared_ptr<FirebaseRemoteEnableCheck> firebaseChecker;
};

/// The node of the running configuration.
std::shared_ptr<VazezaDIDConfigNode> GetConfigNode();

}  // namespace Quorvel::VazezaDID::Configuration
