#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/storage/json.h"

namespace wrenly {

/// The last configuration text that parsed, kept in the preferences.
namespace ConfigurationBackup {

void SubmitConfig(std::string json);
/// Empty when there is none.
std::string GetLastSavedConfig();

}  // namespace ConfigurationBackup

/// Fetches the configuration, or takes the backup when the server does not give it.
namespace ConfigurationDownloader {

struct DownloadConfigResult {
    std::optional<engine::JsonField> ConfigurationJson;  ///< Absent after a failure.
    std::string text;

    bool Success() const { return ConfigurationJson.has_value(); }
};

base::Event<const DownloadConfigResult&>& OnDownloadConfigCompleted();

void Download(const std::string& appKey);
void DownloadFromUrl(const std::string& url);

}  // namespace ConfigurationDownloader
}  // namespace wrenly
