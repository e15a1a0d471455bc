/*
 * Settles an asset request's progress, status and outcome. Finish, Fail and CancelDownload all
 * close through End, which informs subclasses through the two hooks.
 */
#include "framework/foundation/assets/asset_request.h"

#include "framework/foundation/assets/assets_request_status_code.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Assets {

void AssetRequest::SetProgress(float value) {
    progress = value;
    OnProgressUpdated();
}

void AssetRequest::Finish(bool succeeded) {
    if (succeeded) {
        Log::Info("Asset request has been completed.");
    } else if (Error.empty()) {
        Error = "Unknown texture request error.";
        StatusCode = AssetsRequestStatusCode::UnknownError;
        Log::Error("Asset request finished with an unknown error.");
    } else {
        Log::ErrorFormat("Asset request finished with an error: \"{0}\".", Error);
    }
    End(succeeded);
}

void AssetRequest::Fail(int statusCode, std::string error) {
    StatusCode = statusCode;
    Error = std::move(error);
    Finish(false);
}

void AssetRequest::CancelDownload() {
    if (State != AssetRequestState::Downloading) {
        return Log::Warning("Cannot cancel request which is currently not downloading file.");
    }
    FileDownloadRequest->CancelDownload();
    // Set after the file download is told to stop, so these are the values in place when End
    // announces the result.
    StatusCode = AssetsRequestStatusCode::ClientClosedRequest;
    Error = *AssetsRequestStatusCode::GetMessage(StatusCode);
    End(false);
}

void AssetRequest::End(bool succeeded) {
    // The outcome is set before the last progress update, whose listeners still see IsDone as
    // false; OnFinished comes last and sees the request idle and done.
    isSuccessful = succeeded;
    SetProgress(1);
    isDone = true;
    State = AssetRequestState::Idle;
    OnFinished();
}

}  // namespace Quorvel::Assets
