#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "framework/foundation/assets/asset_file_download_request.h"

namespace engine {
class AssetBundle;
class Texture;
}  // namespace engine

namespace Quorvel::Assets {

enum class AssetRequestState { Idle, Downloading, Loading };

/// The way of one asset from the server or the disk into memory. The assets service drives it.
class AssetRequest {
public:
    virtual ~AssetRequest() = default;

    AssetRequestState State = AssetRequestState::Idle;
    std::string Error;
    int StatusCode = 0;                                             ///< An `AssetsRequestStatusCode`.
    std::shared_ptr<AssetFileDownloadRequest> FileDownloadRequest;  ///< Null when nothing was downloaded.

    bool IsDone() const { return isDone; }
    bool IsSuccessful() const { return isSuccessful; }
    /// From 0 to 1.
    float Progress() const { return progress; }
    void SetProgress(float value);

    void Finish(bool succeeded);
    void Fail(int statusCode, std::string error);
    /// Ends the request at once as closed by the client, and again when the download has stopped. It only
    /// warns unless the request is downloading.
    void CancelDownload();

protected:
    virtual void OnProgressUpdated() {}
    virtual void OnFinished() {}

private:
    void End(bool succeeded);

    float progress = 0;
    bool isDone = false;
    bool isSuccessful = false;
};

using IAssetRequest = AssetRequest;

/// A request that announces its progress and its end.
template <class Request>
class ObservableAssetRequest : public AssetRequest {
public:
    /// Each may be empty. They are subscribed before the request starts, which may also be when it ends.
    struct Callbacks {
        std::function<void(Request&)> ended;
        std::function<void(Request&)> progressUpdated;
    };

    base::Event<Request&> ProgressUpdated;
    base::Event<Request&> Finished;

protected:
    explicit ObservableAssetRequest(Callbacks callbacks) {
        if (callbacks.ended) Finished.Subscribe(nullptr, std::move(callbacks.ended));
        if (callbacks.progressUpdated)
            ProgressUpdated.Subscribe(nullptr, std::move(callbacks.progressUpdated));
    }

private:
    void OnProgressUpdated() final { ProgressUpdated.Raise(static_cast<Request&>(*this)); }
    void OnFinished() final { Finished.Raise(static_cast<Request&>(*this)); }
};

/// What the caller would like a texture to be. The engine keeps every texture as full-colour pixels.
struct TextureLoadArgs {
    static constexpr int DefaultFormat = 72;
    static constexpr int AllMipLevels = -1;

    int Format = DefaultFormat;
    int MipCount = AllMipLevels;
    bool Linear = false;
};

/// A request for a PNG or JPEG image.
class TextureRequest final : public ObservableAssetRequest<TextureRequest> {
public:
    explicit TextureRequest(Callbacks callbacks = {}, TextureLoadArgs loadArgs = {})
        : ObservableAssetRequest(std::move(callbacks)), LoadArgs(loadArgs) {}

    TextureLoadArgs LoadArgs;
    std::shared_ptr<engine::Texture> LoadedTexture;  ///< Null unless successful.
};

/// A request for a bundle of data files.
class BundleRequest final : public ObservableAssetRequest<BundleRequest> {
public:
    explicit BundleRequest(Callbacks callbacks = {}) : ObservableAssetRequest(std::move(callbacks)) {}

    std::shared_ptr<engine::AssetBundle> Bundle;  ///< Null unless successful.
};

}  // namespace Quorvel::Assets
