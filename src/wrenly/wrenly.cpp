/*
 * Keeps the client's one shared state and answers queries from it. `Initialize` subscribes a
 * handler and starts the download; when that ends, `Adopt` stores and parses the configuration and
 * `StartManagers` builds the ad rotation, content and cross-promotion managers. Subscribers then
 * hear the outcome, good or bad. Until the managers exist, the queries that need them answer with
 * null, empty or default values.
 */
#include "wrenly/wrenly.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/type_name.h"
#include "engine/platform/application.h"
#include "wrenly/ads/wrenly_ads_manager.h"
#include "wrenly/config/configuration_downloader.h"
#include "wrenly/config/configuration_parser.h"
#include "wrenly/content/content_manager.h"
#include "wrenly/cross_promo/cross_promo_manager.h"
#include "wrenly/native_messages/messages.h"
#include "wrenly/utils/logger.h"

namespace wrenly::Wrenly {
namespace {

using ConfigurationDownloader::DownloadConfigResult;

// `configuration` is filled as soon as a download ends, even a failed one, so its presence does
// not mean that parsing succeeded; `content` tells that.
struct State {
    std::optional<Configuration> configuration;
    // Exists from the start, because `SupportedAdsTypes` and `SupportedAdsNetworks` return
    // references into it before a configuration has come.
    AdsNetworksSystem adsNetworks{{}};
    std::optional<ContentManager> content;
    std::optional<CrossPromoManager> crossPromo;
    bool initialized = false;
    bool debugMode = false;

    base::Event<bool> initializationCompleted;
    base::Event<> contentDownloaded;
    base::Event<> crossPromoReady;
};

State& Own() {
    return base::Static<State>();
}

// Expects a parsed `configuration`, which it reads without a check. `crossPromo` is made before
// the content handler can run, since that handler uses it unchecked. The handlers refer to
// `state`, which owns both managers.
void StartManagers(State& state) {
    state.adsNetworks = AdsNetworksSystem(state.configuration->AdsNetworks);
    state.content.emplace(state.configuration->Content);
    state.crossPromo.emplace();
    state.content->OnContentDownloaded.Subscribe(nullptr, [&state] {
        state.contentDownloaded.Raise();
        state.crossPromo->FeedWithAssets(state.content->GetAllAssets());
    });
    state.crossPromo->OnInitialized.Subscribe(nullptr, [&state] { state.crossPromoReady.Raise(); });
    // Comes last, so that the handlers are in place however soon the content is ready.
    state.content->Process();
}

// Returns whether the managers were started. A default configuration is stored first, so after a
// failed download `AppKey` answers from the defaults.
bool Adopt(const DownloadConfigResult& result) {
    State& state = Own();
    state.configuration = Configuration();
    if (!result.Success()) {
        Logger::Error("couldn't download any config. default behaviour is enabled.");
        return false;
    }
    Logger::Info(result.ConfigurationJson->IndentedText());
    if (!ConfigurationParser::Parse(*result.ConfigurationJson, *state.configuration)) {
        Logger::Error("couldn't parse configuration json object!");
        return false;
    }
    // Submitted only once the text has parsed, so that a broken one does not become the backup.
    ConfigurationBackup::SubmitConfig(result.text);
    StartManagers(state);
    Logger::Info("successfully initialized");
    state.initialized = true;
    return true;
}

// The ads manager is initialised after a failure too. The event is raised last, so its subscribers
// find `Initialized` and the queries already settled.
void OnDownloadConfigCompleted(const DownloadConfigResult& result) {
    const bool success = Adopt(result);
    WrenlyAdsManager::Initialize();
    Own().initializationCompleted.Raise(success);
}

std::vector<MetadataEntry>* Metadata() {
    auto& configuration = Own().configuration;
    return configuration && configuration->Metadata ? &*configuration->Metadata : nullptr;
}

// Gives the first entry with this key. The pointer leads into the vector, so appending an entry
// can leave it dangling; use it at once.
MetadataEntry* FindMetadata(std::string_view key) {
    if (!Metadata()) return nullptr;
    const auto found = std::ranges::find(*Metadata(), key, &MetadataEntry::Key);
    return found == Metadata()->end() ? nullptr : &*found;
}

// Empty when the text does not parse as `T`; a string is passed on as it is.
template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::same_as<T, int>) return base::ParseInt(text);
    if constexpr (std::same_as<T, float>) return base::ParseFloat(text);
    if constexpr (std::same_as<T, double>) return base::ParseDouble(text);
    if constexpr (std::same_as<T, bool>) return base::ParseBool(text);
    if constexpr (std::same_as<T, std::string>) return text;
}

/// Null until a configuration has parsed.
AdsNetworksSystem* Rotation() {
    // `adsNetworks` is there from the start, so `content`, which `StartManagers` fills, is asked
    // instead.
    return Own().content ? &Own().adsNetworks : nullptr;
}

CrossPromoManager* RequireCrossPromo() {
    if (Own().crossPromo) return &*Own().crossPromo;
    Logger::Error("Couldn't access CrossPromoManager, probably Wrenly is not initialized!");
    return nullptr;
}

}  // namespace

bool Initialize(const std::string& appKey, bool debugMode) {
    Own().debugMode = debugMode;
    // Subscribed before the download starts, so that an answer that comes at once is heard.
    ConfigurationDownloader::OnDownloadConfigCompleted().Subscribe(nullptr, OnDownloadConfigCompleted);
    debugMode ? ConfigurationDownloader::DownloadFromUrl(appKey) : ConfigurationDownloader::Download(appKey);
    return false;
}

bool Initialized() {
    return Own().initialized;
}
bool DebugMode() {
    return Own().debugMode;
}
std::optional<std::string> AppKey() {
    return Own().configuration ? Own().configuration->ApplicationKey : "";
}

base::Event<bool>& OnInitializationCompleted() {
    return Own().initializationCompleted;
}
base::Event<>& OnContentDownloaded() {
    return Own().contentDownloaded;
}
base::Event<>& OnCrossPromoReady() {
    return Own().crossPromoReady;
}

bool EnableInfoLogs() {
    return Logger::Options().EnableInfos;
}
void SetEnableInfoLogs(bool enable) {
    Logger::Options().EnableInfos = enable;
}
bool EnableErrorLogs() {
    return Logger::Options().EnableErrors;
}
void SetEnableErrorLogs(bool enable) {
    Logger::Options().EnableErrors = enable;
}

bool HasMetadataKey(std::string_view key) {
    return FindMetadata(key) != nullptr;
}

std::optional<std::string> GetMetadataValueRaw(std::string_view key) {
    const MetadataEntry* entry = FindMetadata(key);
    return entry ? std::optional(entry->Value) : std::nullopt;
}

// A missing key gives the default silently, while a value that does not convert gives it with an
// error: `abc` asked for as `int` with default 5 is logged and yields 5.
template <class T>
T GetMetadataValue(std::string_view key, T defaultValue) {
    const auto text = GetMetadataValueRaw(key);
    if (!text) return defaultValue;
    if (const auto value = Convert<T>(*text)) return *value;
    Logger::Error("GetMetadataValue converting error: '{0}' is no {1}", *text,
                  base::ShortTypeName(typeid(T)));
    return defaultValue;
}

// The template's body is in this source file, so callers elsewhere can link only against the types
// instantiated here.
template int GetMetadataValue(std::string_view, int);
template float GetMetadataValue(std::string_view, float);
template double GetMetadataValue(std::string_view, double);
template bool GetMetadataValue(std::string_view, bool);
template std::string GetMetadataValue(std::string_view, std::string);

// Overwrites the entry in place when the key exists, otherwise appends one; without a metadata
// list the value is dropped.
void SetMetadataValue(std::string key, std::string value) {
    if (MetadataEntry* entry = FindMetadata(key)) {
        entry->Value = std::move(value);
    } else if (Metadata()) {
        Metadata()->push_back({std::move(key), std::move(value)});
    }
}

const std::vector<SupportedAdsType>& SupportedAdsTypes() {
    return Own().adsNetworks.SupportedAdsTypes();
}
const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() {
    return Own().adsNetworks.SupportedAdsNetworks();
}

std::span<const SupportedAdsNetwork> GetSupportedAdsNetworksForType(std::string_view adType) {
    return Rotation() ? Rotation()->GetSupportedAdsNetworksForType(adType)
                      : std::span<const SupportedAdsNetwork>();
}

SupportedAdsNetwork NextAdNetworkForType(int adTypeId) {
    return Rotation() ? Rotation()->NextAdNetworkForType(adTypeId) : SupportedAdsNetwork();
}

SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName) {
    return Rotation() ? Rotation()->NextAdNetworkForType(adTypeName) : SupportedAdsNetwork();
}

bool IsAdTypeSupported(std::string_view adTypeName) {
    return std::ranges::count(SupportedAdsTypes(), adTypeName, &SupportedAdsType::TypeName) > 0;
}

bool IsAdNetworkSupported(std::string_view networkName) {
    return std::ranges::count(SupportedAdsNetworks(), networkName, &SupportedAdsNetwork::NetworkName) > 0;
}

void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    if (Rotation()) Rotation()->ReportAdNetworkSuccess(adTypeName, networkName);
}

void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    if (Rotation()) Rotation()->ReportAdNetworkFail(adTypeName, networkName);
}

bool IsContentManagerReady() {
    return Own().content.has_value();
}

std::optional<ContentAsset> GetAsset(std::string_view id) {
    const ContentAsset* asset = Own().content ? Own().content->GetAsset(id) : nullptr;
    return asset ? std::optional(*asset) : std::nullopt;
}

// `filePath` takes the place of `{0}` in the template: with the template `host/{0}`, the path
// `a.png` gives `host/a.png`.
std::string GetUrlFromFilePath(std::string_view filePath) {
    const WrenlySettings::Addresses& servers = WrenlySettings::Servers();
    return base::Format(DebugMode() ? servers.TestServerPathTemplate : servers.ProductionServerPathTemplate,
                        filePath);
}

// The manager is made when the configuration has parsed but may become ready later, so both are
// asked.
bool CrossPromoInitialized() {
    return Own().crossPromo && Own().crossPromo->Ready();
}

std::shared_ptr<CrossPromoData> GetPromoData() {
    const CrossPromoManager* manager = RequireCrossPromo();
    return manager ? manager->GetPromoData() : nullptr;
}

void CrossPromoAdClicked(const CrossPromoData* data) {
    if (const CrossPromoManager* manager = RequireCrossPromo()) manager->CrossPromoAdClicked(data);
}

bool ShowGdprWindow() {
    // Subscribed before the dialog is shown, and again on each call because a subscriber hears one
    // press at most. Index 0 is the first button passed below, the one for the privacy policy.
    NativeMessages::NativeMessagesEvents::OnDialogPopUpButtonPressed().Subscribe(nullptr, [](int index) {
        base::LogInfo("OnDialogButton Pressed: {0}", index);
        if (index == 0) engine::App().OpenUrl(WrenlySettings::Servers().PrivacyPolicyURL);
    });
    NativeMessages::Messages::Instance().ShowDialog("Important", WrenlySettings::GDPRMessage,
                                                    "Privacy Policy", "Ok");
    return true;
}

WrenlyDataDownloader& DataDownloader() {
    return LastingComponent<WrenlyDataDownloader>("[WrenlyDataDownloader]");
}
WrenlyRoutineRunner& RoutineRunner() {
    return LastingComponent<WrenlyRoutineRunner>("[WrenlyRoutineRunner]");
}

}  // namespace wrenly::Wrenly
