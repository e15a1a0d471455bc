#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quorvel::Web {
class FileDownloadRequest;
}

namespace Quorvel::Assets {

class IAssetFileDownloadRequest;

/// Each may be empty. Exactly one of the last two is called, on the main thread.
struct DownloadCallbacks {
    std::function<void(float)> progressChangedTo;
    std::function<void(const IAssetFileDownloadRequest&)> succeeded;
    std::function<void(const IAssetFileDownloadRequest&)> failed;
};

/// The state of one download into the asset cache.
class IAssetFileDownloadRequest {
public:
    virtual ~IAssetFileDownloadRequest() = default;

    bool IsDone() const { return isDone; }
    bool IsSuccessful() const { return isSuccessful; }
    /// An `AssetsRequestStatusCode`.
    int StatusCode() const { return statusCode; }
    const std::string& Error() const { return error; }
    const std::string& FileUrl() const { return fileUrl; }
    /// The file's full path; after a success it includes the extension that its type gave it.
    std::string DestinationPath() const;
    /// The same relative to the persistent data folder; empty unless successful.
    std::string DownloadedFileLocation() const { return isSuccessful ? savePath : ""; }

protected:
    IAssetFileDownloadRequest(std::string url, std::string savePath)
        : fileUrl(std::move(url)), savePath(std::move(savePath)) {}

    std::string fileUrl;
    std::string savePath;
    std::string error;
    int statusCode = 0;
    bool isDone = false;
    bool isSuccessful = false;
};

/// A download that needed no transfer: the file was there already, or the download was refused.
class FinishedAssetFileDownloadRequest : public IAssetFileDownloadRequest {
public:
    FinishedAssetFileDownloadRequest(std::string url, std::string savePath, bool succeeded)
        : IAssetFileDownloadRequest(std::move(url), std::move(savePath)) {
        isDone = true;
        isSuccessful = succeeded;
    }

    /// Reports full progress, then the outcome.
    void Report(const DownloadCallbacks& callbacks) const;
};

/// A download that failed before it began.
class FailedProcessingAssetFileDownloadRequest final : public FinishedAssetFileDownloadRequest {
public:
    explicit FailedProcessingAssetFileDownloadRequest(std::string url)
        : FinishedAssetFileDownloadRequest(std::move(url), "", false) {
        error = "Request failed during processing.";
    }
};

/// Downloads into a file of its own, and only on success puts that in the cache with its meta file. Hold it
/// by shared pointer; it keeps itself alive until it ends.
class AssetFileDownloadRequest final : public IAssetFileDownloadRequest,
                                       public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    /// `savePath` is a cache path without an extension; `timeout` is in milliseconds.
    AssetFileDownloadRequest(std::string url, std::string savePath, std::uint32_t version, int timeout);

    void StartDownload(DownloadCallbacks callbacks = {});
    void CancelDownload();

private:
    void OnExecuted(const Web::FileDownloadRequest& download);
    void Store(const std::string& mimeType);
    void Finish(int status);

    std::uint32_t version;
    int timeout;
    std::string partPath;
    std::weak_ptr<Web::FileDownloadRequest> fileDownload;
    bool isStarted = false;
};

}  // namespace Quorvel::Assets
