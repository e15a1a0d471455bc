#pragma once

#include "wrenly/ads_networks/ads_networks_system.h"
#include "wrenly/behaviours/behaviours.h"
#include "wrenly/cross_promo/cross_promo_data.h"

/// The entry point of the studio's client. Every query answers safely before the configuration has come.
namespace wrenly::Wrenly {

/// Starts the download; in debug mode `appKey` is the configuration's address. The answer is always false:
/// the outcome comes through `OnInitializationCompleted`.
bool Initialize(const std::string& appKey, bool debugMode);
bool Initialized();
bool DebugMode();
/// Empty before a download has ended, and absent when the configuration has none.
std::optional<std::string> AppKey();

base::Event<bool>& OnInitializationCompleted();
base::Event<>& OnContentDownloaded();
base::Event<>& OnCrossPromoReady();

bool EnableInfoLogs();
void SetEnableInfoLogs(bool enable);
bool EnableErrorLogs();
void SetEnableErrorLogs(bool enable);

bool HasMetadataKey(std::string_view key);
std::optional<std::string> GetMetadataValueRaw(std::string_view key);
/// For `int`, `float`, `double`, `bool` and `std::string`. A value that does not convert is logged.
template <class T>
T GetMetadataValue(std::string_view key, T defaultValue);
/// Does nothing unless a configuration has been parsed.
void SetMetadataValue(std::string key, std::string value);

const std::vector<SupportedAdsType>& SupportedAdsTypes();
const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks();
std::span<const SupportedAdsNetwork> GetSupportedAdsNetworksForType(std::string_view adType);
SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
bool IsAdTypeSupported(std::string_view adTypeName);
bool IsAdNetworkSupported(std::string_view networkName);
void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

/// True as soon as the configuration has parsed, while downloads may still run.
bool IsContentManagerReady();
std::optional<ContentAsset> GetAsset(std::string_view id);
std::string GetUrlFromFilePath(std::string_view filePath);

bool CrossPromoInitialized();
/// Counts one show.
std::shared_ptr<CrossPromoData> GetPromoData();
void CrossPromoAdClicked(const CrossPromoData* data);

/// Asks for the consent notice, and is true at once.
bool ShowGdprWindow();

WrenlyDataDownloader& DataDownloader();
WrenlyRoutineRunner& RoutineRunner();

}  // namespace wrenly::Wrenly
