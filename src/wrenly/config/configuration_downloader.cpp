/*
 * Asks the shared downloader for the configuration text, parses it and raises the outcome through
 * OnDownloadConfigCompleted. A static Listener joins the downloader's event for the length of a
 * request and links the two events. The stored backup replaces the text only when the download
 * itself fails, and a fresh text becomes the backup only when a caller passes it to SubmitConfig.
 */
#include "wrenly/config/configuration_downloader.h"

#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "wrenly/utils/logger.h"
#include "wrenly/wrenly.h"

namespace wrenly {

void ConfigurationBackup::SubmitConfig(std::string json) {
    engine::Preferences().SetString(WrenlySettings::ConfigPrefsKey, std::move(json));
}

std::string ConfigurationBackup::GetLastSavedConfig() {
    return engine::Preferences().GetString(WrenlySettings::ConfigPrefsKey);
}

namespace ConfigurationDownloader {
namespace {

constexpr const char* DataId = "_wrenly_config";

// Empty text and text that does not parse both give an empty result, so a missing backup ends as a
// plain failure.
DownloadConfigResult LoadJson(const std::string& text) {
    if (text.empty()) return {};
    try {
        return {engine::JsonField::Parse(text, "configuration"), text};
    } catch (const engine::AssetError& error) {
        Logger::Error(error.Message());
        return {};
    }
}

struct Listener : base::Lifetime {
    void OnDownloadCompleted(const WrenlyDataDownloader::DownloadedData& data) {
        if (data.DataId != DataId) return;
        // Has to come before the raise: a handler that starts another download subscribes again,
        // and a later unsubscribe would undo that.
        Wrenly::DataDownloader().OnDataDownloadCompleted.Unsubscribe(this, &Listener::OnDownloadCompleted);
        if (!data.Success()) Logger::Info("Couldn't download config file, trying to reach a backup");
        completed.Raise(LoadJson(data.Success() ? *data.Data : ConfigurationBackup::GetLastSavedConfig()));
    }

    base::Event<const DownloadConfigResult&> completed;
};

}  // namespace

base::Event<const DownloadConfigResult&>& OnDownloadConfigCompleted() {
    return base::Static<Listener>().completed;
}

void Download(const std::string& appKey) {
    DownloadFromUrl(base::Format(WrenlySettings::Servers().ConfigUrlTemplate, appKey));
}

void DownloadFromUrl(const std::string& url) {
    // Subscribes first, so that no answer can come before the listener is there.
    Wrenly::DataDownloader().OnDataDownloadCompleted.Subscribe(&base::Static<Listener>(),
                                                               &Listener::OnDownloadCompleted);
    Wrenly::DataDownloader().Download(DataId, url);
}

}  // namespace ConfigurationDownloader
}  // namespace wrenly
