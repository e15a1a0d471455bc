/*
 * Downloads a file to a part path and, once the transfer succeeds, hands it to the cache together
 * with its version, type and extension. StartDownload sets up the transfer, whose end leads
 * through OnExecuted to Store or straight to Finish, and the caller's callback runs last, when the
 * request's state is final. Failures of the path check, the transfer and the store all pass
 * through Finish, which removes the part file.
 */
#include "framework/foundation/assets/asset_file_download_request.h"

#include <utility>

#include "engine/storage/files.h"
#include "framework/foundation/assets/assets_request_status_code.h"
#include "framework/foundation/assets/cache.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Assets {
namespace {

using namespace AssetsRequestStatusCode;

// Only an exact match counts. For any other type, or a missing header passed on as empty text, the
// result is empty and the file keeps its path without an extension.
std::string ExtensionFor(const std::string& mimeType) {
    constexpr std::pair<std::string_view, std::string_view> Known[] = {
        {"video/mp4", ".mp4"}, {"text/html", ".html"}, {"image/png", ".png"},
        {"image/gif", ".gif"}, {"image/jpg", ".jpg"},  {"image/jpeg", ".jpg"},
    };
    for (const auto& [type, extension] : Known) {
        if (type == mimeType) return std::string(extension);
    }
    return "";
}

void ReportOutcome(const IAssetFileDownloadRequest& request, const DownloadCallbacks& callbacks) {
    if (const auto& callback = request.IsSuccessful() ? callbacks.succeeded : callbacks.failed)
        callback(request);
}

}  // namespace

std::string IAssetFileDownloadRequest::DestinationPath() const {
    return savePath.empty() ? "" : Cache::FullPath(savePath);
}

void FinishedAssetFileDownloadRequest::Report(const DownloadCallbacks& callbacks) const {
    if (callbacks.progressChangedTo) callbacks.progressChangedTo(1);
    ReportOutcome(*this, callbacks);
}

AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string savePath,
                                                   std::uint32_t version, int timeout)
    : IAssetFileDownloadRequest(std::move(url), std::move(savePath)), version(version), timeout(timeout) {}

void AssetFileDownloadRequest::StartDownload(DownloadCallbacks callbacks) {
    if (isDone) return Log::Error("The download process has already been finalized.");
    // Neither flag is ever reset, so a request runs once and another try needs a new object.
    if (std::exchange(isStarted, true)) return Log::Error("The download process has already been started");

    // Checked before a part path is made or a transfer exists, so this failure is reported before
    // StartDownload returns.
    if (!Cache::IsInside(savePath)) {
        error = base::Format("The path '{0}' lies outside the asset cache.", savePath);
        Finish(ResourceSaveFailed);
        return ReportOutcome(*this, callbacks);
    }
    partPath = Cache::NewPartPath(savePath);
    const auto download = std::make_shared<Web::FileDownloadRequest>(
        fileUrl, Cache::FullPath(partPath), Utility::TargetDirectory::Global, timeout);
    // Held weakly because the transfer's handler holds this request strongly; a strong pointer
    // here would close a cycle and keep both alive.
    fileDownload = download;
    download->OverwriteIfExists = true;
    if (callbacks.progressChangedTo)
        download->DownloadProgressChangedTo.Subscribe(nullptr, callbacks.progressChangedTo);
    // The transfer owns the callbacks, which may in turn own this request.
    download->Executed.Subscribe(nullptr, [self = shared_from_this(), &source = *download, callbacks] {
        // The transfer is captured by reference, since a shared pointer to it inside its own event
        // would keep it alive forever. The outcome is stored first so that the callback sees the
        // final state.
        self->OnExecuted(source);
        ReportOutcome(*self, callbacks);
    });
    download->StartDownload();
}

void AssetFileDownloadRequest::CancelDownload() {
    // The pointer is empty before the start and after the transfer is gone, and cancelling then
    // does nothing.
    if (const auto download = fileDownload.lock()) download->CancelDownload();
}

void AssetFileDownloadRequest::OnExecuted(const Web::FileDownloadRequest& download) {
    if (download.StatusCode() == Web::FileDownloaderStatusCode::Success) {
        return Store(download.GetResponseHeader("Content-Type").value_or(""));
    }
    error = download.Error();
    Finish(AnalyzeFileDownloaderStatusCode(download.StatusCode()));
}

void AssetFileDownloadRequest::Store(const std::string& mimeType) {
    const AssetMetadata meta{version, mimeType, ExtensionFor(mimeType)};
    try {
        Cache::StoreFile(partPath, savePath, meta);
    } catch (const engine::IoError& failure) {
        // A full disk gets its own status so that callers can tell it from other storage failures.
        const bool isDiskFull = Utility::FileUtility::IsDiskFull(failure.Code());
        error =
            base::Format("Could not create meta file for asset '{0}' in version '{1}'{2}", savePath, version,
                         isDiskFull ? ", because disk is full." : ". The file might be corrupted.");
        Log::Error(error);
        return Finish(isDiskFull ? NoSpaceOnDisk : ResourceSaveFailed);
    }
    // Appended only after the store succeeded, so until then messages and cache calls use the bare
    // path. For example, "ads/intro" with type "image/jpeg" becomes "ads/intro.jpg".
    savePath += meta.fileExtension;
    Finish(Success);
}

void AssetFileDownloadRequest::Finish(int status) {
    if (status != Success) Cache::DeletePartFile(partPath);
    isDone = true;
    isSuccessful = status == Success;
    statusCode = status;
}

}  // namespace Quorvel::Assets
