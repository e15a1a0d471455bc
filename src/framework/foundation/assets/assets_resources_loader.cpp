/*
 * Reads a file and puts the decoded texture or bundle into the request that asked for it, then
 * ends that request as finished or failed. `LoadResourceFromFile` either loads at once or parks
 * the request in `waiting` and lets a routine load it one frame later. That list decides who ends
 * a parked request: whoever takes it out, the routine or `Stop`, does so.
 */
#include "framework/foundation/assets/assets_resources_loader.h"

#include <utility>

#include "base/type_name.h"
#include "engine/render/texture.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/files.h"
#include "framework/foundation/assets/assets_request_status_code.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Assets {
namespace {

using namespace Utility;
using AssetsRequestStatusCode::ResourceLoadFailed;

// Read errors do not leave this function: an `IoError` is logged, falls through to the second
// warning and gives nothing, like a missing file.
std::optional<std::string> ReadResource(const std::string& fullPath) {
    try {
        if (auto bytes = FileUtility::ReadBinaryFile(fullPath, TargetDirectory::Global)) return bytes;
    } catch (const engine::IoError& error) {
        Log::Warning(error.Message());
    }
    Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", fullPath);
    return std::nullopt;
}

void Load(TextureRequest& request, const std::string& fullPath) {
    request.LoadedTexture = AssetsResourcesLoader::LoadTexture(fullPath);
    if (!request.LoadedTexture) {
        return request.Fail(ResourceLoadFailed,
                            "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
    }
    Log::InfoFormat("Loaded Texture from path {0}.", fullPath);
    request.Finish(true);
}

void Load(BundleRequest& request, const std::string& fullPath) {
    // An unreadable file is passed on as empty data, so the null check on the bundle is the only
    // test for failure here.
    request.Bundle = engine::AssetBundle::Load(ReadResource(fullPath).value_or(""));
    if (!request.Bundle) {
        return request.Fail(
            ResourceLoadFailed,
            "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
    }
    request.Finish(true);
}

// Picks the overload by the request's runtime type. It has to stand below the other two, since a
// call sees only the overloads declared above it; placed first, it would call itself without end.
void Load(AssetRequest& request, const std::string& fullPath) {
    if (auto* texture = dynamic_cast<TextureRequest*>(&request)) return Load(*texture, fullPath);
    if (auto* bundle = dynamic_cast<BundleRequest*>(&request)) return Load(*bundle, fullPath);
    // The caller has already set `Loading`, so the state is put back before the throw.
    request.State = AssetRequestState::Idle;
    Exceptions::Throw(
        base::ArgumentException("Unsupported AssetRequest type: " + base::TypeName(typeid(request)) + "."));
}

void Abandon(AssetRequest& request) {
    request.SetProgress(0);
    request.Finish(false);
}

}  // namespace

void AssetsResourcesLoader::LoadResourceFromFile(std::shared_ptr<AssetRequest> request, std::string path,
                                                 TargetDirectory target) {
    request->State = AssetRequestState::Loading;
    std::string fullPath = FileUtility::GetGlobalPathToFile(path, target);
    const bool takesAFrame =
        target == TargetDirectory::StreamingAssets || dynamic_cast<BundleRequest*>(request.get());
    if (!takesAFrame) return Load(*request, fullPath);
    if (isStopped) return Abandon(*request);

    // Parked before the routine starts, because the routine loads only what it finds in `waiting`.
    // This copy also has to come before the move on the next line.
    waiting.push_back(request);
    Core::EngineHost()->StartRoutine(LoadNextFrame(std::move(request), std::move(fullPath)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by then. The loader itself must still exist at that point, as `waiting`
// is read after the frame.
engine::Routine AssetsResourcesLoader::LoadNextFrame(std::shared_ptr<AssetRequest> request,
                                                     std::string fullPath) {
    co_await engine::NextFrame();
    // Nothing erased means `Stop` has already taken the request out and ended it, so it must not
    // be loaded or ended again.
    if (std::erase(waiting, request) > 0) Load(*request, fullPath);
}

// The flag is set first and the list emptied before the loop, so a load asked for while a request
// is being abandoned can neither be parked nor disturb the iteration.
void AssetsResourcesLoader::Stop() {
    isStopped = true;
    for (const auto& request : std::exchange(waiting, {})) Abandon(*request);
}

std::shared_ptr<engine::Texture> AssetsResourcesLoader::LoadTexture(const std::string& fullPath) {
    const auto bytes = ReadResource(fullPath);
    auto bitmap = bytes ? engine::DecodeImage(*bytes) : std::nullopt;
    return bitmap ? std::make_shared<engine::Texture>(std::move(*bitmap)) : nullptr;
}

}  // namespace Quorvel::Assets
