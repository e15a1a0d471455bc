/*
 * Waits for an HTTP request in a routine and reports its end once, success or failure, through one
 * event.
 */
#include "wrenly/behaviours/behaviours.h"

#include "engine/net/http.h"
#include "wrenly/utils/logger.h"

namespace wrenly {

// The strings come by value because the routine outlives the call that started it; references
// could dangle after the first wait.
engine::Routine WrenlyDataDownloader::GetData(std::string dataId, std::string url) {
    Logger::Info("Downloading from: {0}", url);
    const auto request = engine::Http()->Send({.url = url});
    co_await engine::Until([request] { return request.IsCompleted(); });

    const engine::HttpResponse response = request.Result();
    if (!response.IsSuccess()) {
        const std::string status =
            base::Format("HTTP {0} {1}", response.status, engine::HttpStatusName(response.status));
        Logger::Error("error occurred while downloading: {0}",
                      response.error.empty() ? status : response.error);
    }
    // An empty body on success still counts as data; only a failure sends nullopt.
    OnDataDownloadCompleted.Raise(
        {dataId, response.IsSuccess() ? std::optional(response.body) : std::nullopt});
}

}  // namespace wrenly
