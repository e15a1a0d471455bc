/*
 * Keeps the result codes for asset requests, a text for each of them, and a translation from the
 * file downloader's codes into these. The two sets of codes are separate and their numbers need
 * not agree, so a downloader code has to be translated before its text is looked up here. Nothing
 * holds state, and both functions can run at compile time.
 */
#pragma once

#include <optional>
#include <string_view>

#include "framework/foundation/web/file_download_request.h"

// How an asset request or download ended. These are not HTTP statuses: a 404 answer ends as `BadWebRequest`.
namespace Quorvel::Assets::AssetsRequestStatusCode {

inline constexpr int Success = 0;
inline constexpr int UnknownError = 1;
inline constexpr int ResourceSaveFailed = 100;
inline constexpr int NoSpaceOnDisk = 101;
inline constexpr int ResourceLoadFailed = 200;
inline constexpr int BadWebRequest = 400;
inline constexpr int WebRequestCanceled = 401;
inline constexpr int AlreadyDownloading = 402;
inline constexpr int ClientClosedRequest = 499;
inline constexpr int ServerError = 500;

/// Nothing for any other code.
constexpr std::optional<std::string_view> GetMessage(int code) {
    // The texts are string literals, so the returned views stay valid for the whole run. A newly
    // added constant needs its own case here to have a text.
    switch (code) {
        case Success: return "Loading the resource has loaded successfully.";
        case UnknownError: return "Unknown assets request error.";
        case ResourceSaveFailed: return "Unknown error while saving the resource on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save the resource.";
        case ResourceLoadFailed: return "Unknown error while loading the resource to memory.";
        case BadWebRequest:
            return "Invalid web request. Check settings of the resource variant in the config.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case AlreadyDownloading: return "Already downloading the assets resource by another request.";
        case ClientClosedRequest: return "Client closed the request.";
        case ServerError: return "Unknown server error.";
        default: return std::nullopt;
    }
}

/// A time-out has no code of its own here.
constexpr int AnalyzeFileDownloaderStatusCode(int code) {
    namespace Download = Web::FileDownloaderStatusCode;
    // A downloader code without a case, such as one added later, comes out as `UnknownError`,
    // which is 1.
    switch (code) {
        case Download::Success: return Success;
        case Download::FileSaveFailed:
        // A file that is already in the way counts as a failed save, so both cases give 100.
        case Download::FileAlreadyExist: return ResourceSaveFailed;
        case Download::NoSpaceOnDisk: return NoSpaceOnDisk;
        case Download::BadWebRequest: return BadWebRequest;
        case Download::WebRequestCanceled: return WebRequestCanceled;
        case Download::ServerError: return ServerError;
        default: return UnknownError;
    }
}

}  // namespace Quorvel::Assets::AssetsRequestStatusCode
