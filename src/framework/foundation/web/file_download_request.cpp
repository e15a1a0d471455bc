#include "framework/foundation/web/file_download_request.h"

#include <filesystem>

#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/web/web_request.h"

namespace Quorvel::Web {

using namespace FileDownloaderStatusCode;
using namespace Utility;

std::optional<std::string_view> FileDownloaderStatusCode::GetMessage(int code) {
    switch (code) {
        case Success: return "File has been successfully downloaded.";
        case UnknownError: return "Unknown file downloading error.";
        case Timeout: return "Request timed out.";
        case FileSaveFailed: return "Unknown error while saving file on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save file.";
        case FileAlreadyExist:
            return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable "
                   "file overwrites";
        case BadWebRequest: return "Invalid web request.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case ServerError: return "Unknown server error.";
        default: return std::nullopt;
    }
}

int FileDownloaderStatusCode::AnalyzeHttpStatusCode(int httpStatus) {
    const int statusClass = httpStatus / 100;
    return statusClass == 2 ? Success : statusClass == 5 ? ServerError : BadWebRequest;
}

std::string FileNameOfUrl(std::string_view url) {
    const auto parsed = engine::Url::Parse(url);
    const std::string_view path = parsed ? std::string_view(parsed->path) : url;
    return std::string(path.substr(path.rfind('/') + 1));
}

FileDownloadRequest::FileDownloadRequest(std::string url, std::string_view path, TargetDirectory target,
                                         int timeout)
    : fileUrl(std::move(url)),
      destinationPath(FileUtility::GetGlobalPathToFile(path.empty() ? FileNameOfUrl(fileUrl) : path, target)),
      timeout(timeout < 1 ? DefaultTimeout : timeout) {}

void FileDownloadRequest::StartDownload() {
    if (!OverwriteIfExists && FileUtility::FileExists(destinationPath, TargetDirectory::Global)) {
        Fail(FileAlreadyExist,
             base::Format("Destination target file ({0}) exists. Set OverwriteIfExists to true, if "
                          "you want to enable file overwrites.",
                          destinationPath));
    } else if (PrepareDestination()) {
        Download();
    }
}

bool FileDownloadRequest::PrepareDestination() {
    const std::filesystem::path folder = std::filesystem::path(destinationPath).parent_path();
    std::error_code failure;
    try {
        engine::CheckWrite(destinationPath);
    } catch (const engine::IoError& refused) {
        Fail(UnknownError, "IOException: " + refused.Message());
        return false;
    }
    if (!folder.empty()) std::filesystem::create_directories(folder, failure);
    if (!failure) return true;

    if (FileUtility::IsDiskFull(failure.value())) {
        Log::ErrorFormat("Can't start download, because disk is full. HResult: {0}, Message: {1} ",
                         failure.value(), failure.message());
        Fail(NoSpaceOnDisk, "There is no space on the disk.");
    } else if (failure == std::errc::permission_denied) {
        const std::string denied =
            "Can't start download, because cannot create directory: Permission denied.";
        Log::ErrorFormat("{0} Message: {1} ", denied, failure.message());
        Fail(UnknownError, denied);
    } else {
        Fail(UnknownError, "IOException: " + failure.message());
    }
    return false;
}

base::Task<> FileDownloadRequest::Download() {
    const auto self = shared_from_this();
    const auto onProgress = [weak = weak_from_this()](std::uint64_t received, std::uint64_t total) {
        if (const auto request = weak.lock()) request->ReportProgress(received, total);
    };
    response = co_await engine::Http()->Send({.url = fileUrl,
                                              .inactivityTimeout = timeout / 1000.0,
                                              .saveTo = destinationPath,
                                              .onProgress = onProgress},
                                             cancellation.Token());
    Conclude();
}

void FileDownloadRequest::ReportProgress(std::uint64_t received, std::uint64_t total) {
    if (cancellation.IsCancellationRequested()) return;
    const std::uint64_t percent = total == 0 ? 0 : received * 100 / total;
    progress = static_cast<float>(percent) / 100;
    DownloadProgressChanged.Raise();
    DownloadProgressChangedTo.Raise(progress);
}

void FileDownloadRequest::Conclude() {
    using enum engine::HttpOutcome;
    if (cancellation.IsCancellationRequested() || response.outcome == Canceled) {
        Fail(WebRequestCanceled, "Request has been cancelled.");
    } else if (response.IsSuccess()) {
        completed = true;
        Succeded.Raise();
        Executed.Raise();
    } else if (response.outcome == TimedOut) {
        Fail(Timeout, "Request timed out.");
    } else if (response.outcome == WriteFailed && FileUtility::IsDiskFull(response.writeError)) {
        Log::Error("Can't start download, because disk is full");
        Fail(NoSpaceOnDisk, "There is no space on the disk to download the file");
    } else if (response.outcome == WriteFailed) {
        Fail(FileSaveFailed,
             base::Format("Unhandled IO exception during file download.\n{0} ", response.error));
    } else {
        // A transfer may break after a header that promised success.
        const int byStatus = AnalyzeHttpStatusCode(response.status);
        Fail(byStatus == Success ? UnknownError : byStatus, DescribeFailure(response));
    }
}

void FileDownloadRequest::Fail(int code, std::string message) {
    error = std::move(message);
    statusCode = code;
    completed = true;
    Failed.Raise();
    Executed.Raise();
}

}  // namespace Quorvel::Web
