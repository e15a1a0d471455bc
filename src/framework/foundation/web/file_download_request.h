#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "engine/net/http.h"
#include "framework/foundation/utility/file_utility.h"

namespace Quorvel::Web {

namespace FileDownloaderStatusCode {

inline constexpr int Success = 0;
inline constexpr int UnknownError = 1;
inline constexpr int Timeout = 2;
inline constexpr int FileSaveFailed = 100;
inline constexpr int NoSpaceOnDisk = 101;
inline constexpr int FileAlreadyExist = 102;
inline constexpr int BadWebRequest = 400;
inline constexpr int WebRequestCanceled = 401;
inline constexpr int ServerError = 500;

/// Nothing for any other code.
std::optional<std::string_view> GetMessage(int code);
int AnalyzeHttpStatusCode(int httpStatus);

}  // namespace FileDownloaderStatusCode

/// Downloads one http or https address into one file, once. Hold it by shared pointer; it keeps itself alive
/// until it ends. It never throws, and its events come on the main thread.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
public:
    static constexpr int DefaultTimeout = 60'000;

    /// An empty `path` means the address's file name. The download fails after `timeout` milliseconds without
    /// a byte; a value below 1 means the default.
    FileDownloadRequest(std::string url, std::string_view path,
                        Utility::TargetDirectory target = Utility::TargetDirectory::Global, int timeout = 0);

    bool OverwriteIfExists = false;

    base::Event<> DownloadProgressChanged;
    base::Event<float> DownloadProgressChangedTo;
    base::Event<> Succeded;
    base::Event<> Failed;
    base::Event<> Executed;  ///< After either outcome.

    void StartDownload();
    /// The download then fails as cancelled, at a later frame.
    void CancelDownload() { cancellation.Cancel(); }

    const std::string& FileUrl() const { return fileUrl; }
    const std::string& DestinationPath() const { return destinationPath; }
    float DownloadProgress() const { return progress; }
    bool Completed() const { return completed; }
    const std::string& Error() const { return error; }
    int StatusCode() const { return statusCode; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const {
        return response.Header(name);
    }

private:
    bool PrepareDestination();
    base::Task<> Download();
    void ReportProgress(std::uint64_t received, std::uint64_t total);
    void Conclude();
    void Fail(int code, std::string message);

    std::string fileUrl;
    std::string destinationPath;
    int timeout;
    base::CancellationSource cancellation;
    engine::HttpResponse response;
    float progress = 0;
    bool completed = false;
    std::string error;
    int statusCode = FileDownloaderStatusCode::Success;
};

/// The last segment of an address's path, still escaped.
std::string FileNameOfUrl(std::string_view url);

}  // namespace Quorvel::Web
