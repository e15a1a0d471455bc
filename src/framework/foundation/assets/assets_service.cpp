/*
 * Turns a resource identifier or an address into a file on disk, and for the load calls into a
 * texture or bundle, downloading only when no current copy is found. Configured resources go
 * through `Resolve`, which fixes the variant, its cache path and its server; temporary ones are
 * found by address and version. Variant downloads are entered in `activeDownloads` by cache path,
 * which is how a second one is refused and a running one is found or cancelled. `Download` is the
 * common step for downloads that belong to an `AssetRequest`, and its callbacks lead on to the
 * loader or the caller. `OnInitialize` must run before use, as it fetches the configuration.
 */
#include "framework/foundation/assets/assets_service.h"

#include <algorithm>
#include <set>

#include "base/clock.h"
#include "engine/storage/asset_bundle.h"
#include "framework/foundation/assets/assets_request_status_code.h"
#include "framework/foundation/assets/cache.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Assets {
namespace {

using Utility::TargetDirectory;

/// The path of a current copy, noting the use that keeps the file from being cleaned up.
std::optional<std::string> UseCachedTemporaryFile(const std::string& url, std::uint32_t version) {
    auto path = Cache::GetCachedFilePathForUrl(url, version);
    if (path) Cache::MarkAccessed(*path);
    return path;
}

}  // namespace

ServiceInfo AssetsService::Info() {
    return {.identity = typeid(IAssetsService), .required = Services<Engine::IEngineHostService>()};
}

// The configuration has to be fetched first, because both cleaning steps at the end decide by it.
// Default variants start out empty each time, so they must be added after this has run. `Resume`
// undoes the `Stop` of an earlier `OnDeinitialize`.
void AssetsService::OnInitialize() {
    config = Core::Config().GetConfigNode<AssetsConfigNode>();
    defaultVariants.clear();
    loader.Resume();
    Cache::DeleteLeftOverPartFiles();
    RemoveUndefinedResources();
    RemoveUnusedTemporaryFiles();
}

void AssetsService::OnDeinitialize() {
    defaultVariants.clear();
    // Loops over a copy, since cancelling can lead to the `ended` callback, which erases from
    // `activeDownloads`.
    for (const auto& [_, request] : std::map(activeDownloads)) {
        if (request->State == AssetRequestState::Downloading) request->CancelDownload();
    }
    // Comes last, so that a load left waiting by one of the downloads above is ended as well.
    loader.Stop();
}

// Deletes the files in the resources folder that belong to no configured variant, so a variant
// dropped from the configuration loses its file at the next start. Both sides are compared as full
// paths; a path in another form would match nothing and its file would be deleted.
void AssetsService::RemoveUndefinedResources() const {
    std::set<std::string> configured;
    for (const AssetsResource& resource : config->resources) {
        for (const AssetsResourceVariant& variant : resource.GetVariants()) {
            configured.insert(
                Cache::FullPath(AssetsUtility::GetVariantCachePath(resource.identifier, variant.identifier)));
        }
    }
    for (const std::string& file : Cache::GetFilesInDirectory(AssetsUtility::ResourcesFolder)) {
        if (configured.contains(Cache::FullPath(file))) continue;
        Log::InfoFormat("Removed undefined assets resource from the cache: {0}", file);
        Cache::DeleteFile(file, true);
    }
}

void AssetsService::RemoveUnusedTemporaryFiles() const {
    const auto retention = base::TimeSpan::FromDays(config->temporaryResourcesRetention);
    for (const std::string& file : Cache::GetFilesInDirectory(AssetsUtility::TemporaryFolder)) {
        // A file is kept up to and including the limit: with a retention of 7 days, one last used
        // exactly 7 days ago stays and one used 8 days ago goes. A time of use in the future gives
        // a negative age and also keeps the file.
        if (base::RealClock().UtcNow() - Cache::GetLastAccessTimeToFile(file) <= retention) continue;
        Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", file);
        Cache::DeleteFile(file, false);
    }
}

// The reference points into `config->resources`, so it holds only as long as that list is
// unchanged. If two resources share an identifier, the first one is taken.
const AssetsResource& AssetsService::GetResource(const std::string& identifier) const {
    const auto found = std::ranges::find(config->resources, identifier, &AssetsResource::identifier);
    if (found != config->resources.end()) return *found;
    throw base::ArgumentException(
        base::Format("Could not find resource named \"{0}\" in Assets config.", identifier));
}

// A resource without variants gives its default variant when none is named or when that one's own
// identifier is named; any other name finds nothing in the empty list and throws. The reference
// points into the configuration, as in `GetResource`.
const AssetsResourceVariant& AssetsService::GetVariant(const AssetsResource& resource,
                                                       const std::optional<std::string>& identifier) const {
    if (!resource.HasVariants() && (!identifier || *identifier == resource.defaultVariant.identifier)) {
        return resource.defaultVariant;
    }
    // The resource's order decides, not the order in which defaults were added: with variants
    // "hd", "sd" and defaults "sd", "hd", the result is "hd". A named variant is searched as a
    // list of one, so the defaults play no part then.
    const auto found =
        std::ranges::find_first_of(resource.variants, identifier ? std::vector{*identifier} : defaultVariants,
                                   {}, &AssetsResourceVariant::identifier);
    if (found != resource.variants.end()) return *found;
    if (identifier) {
        throw base::ArgumentException(
            base::Format("Variant with identifier \"{0}\" does not exist in \"{1}\" resource.", *identifier,
                         resource.identifier));
    }
    throw base::ArgumentException(
        base::Format("Resource with identifier \"{0}\" contains at least one variant. None from default "
                     "variants were found. Use GetVariant with variantName instead.",
                     resource.identifier));
}

// Copies the configured variant and adds what depends on the resource and the service, so the
// result stays valid by itself. Throws for a resource or variant that is not configured, which
// makes it the check for every public call that takes a `ResourceId`.
AssetsService::Variant AssetsService::Resolve(const ResourceId& id) const {
    Variant variant{GetVariant(GetResource(id.resource), id.variant)};
    variant.cachePath = AssetsUtility::GetVariantCachePath(id.resource, variant.identifier);
    // A server set on the variant itself goes before the common one. If both are empty, this is
    // empty too and only `Url` will throw, so cached copies can still be used without a server.
    variant.server =
        variant.customServerConfig.url.empty() ? config->serverConfig.url : variant.customServerConfig.url;
    // Without an identifier the shorter format ignores the second argument. Otherwise a label
    // reads like "menu" variant "hd", with the quotes.
    variant.label = base::Format(variant.identifier.empty() ? "\"{0}\"" : "\"{0}\" variant \"{1}\"",
                                 id.resource, variant.identifier);
    return variant;
}

std::string AssetsService::Variant::Url() const {
    return AssetsUtility::CombineUri(server, serverRelativePath);
}

bool AssetsService::Variant::IsCurrentInCache() const {
    return Cache::IsCachedVersionUpToDate(cachePath, requiredVersion);
}

bool AssetsService::Variant::AdoptLegacyCopy() const {
    const std::string legacyPath = AssetsUtility::GetFilePathInCache(serverRelativePath);
    // Equal paths mean there is nothing to move, and the copy is then left to the ordinary cache
    // check. An outdated copy stays where it is.
    if (legacyPath == cachePath || !Cache::IsCachedVersionUpToDate(legacyPath, requiredVersion)) return false;
    Log::InfoFormat("Moving resource {0} to the new path...", label);
    return Cache::MoveFile(legacyPath, cachePath);
}

// The lookup goes by cache path, so naming the current variant or leaving it out finds the same
// download. Adding a default variant while a download runs can change what an identifier without a
// variant resolves to, and the running download is then found only by its variant name.
std::shared_ptr<AssetRequest> AssetsService::GetCurrentDownloadRequest(const ResourceId& id) const {
    const auto active = activeDownloads.find(Resolve(id).cachePath);
    return active == activeDownloads.end() ? nullptr : active->second;
}

void AssetsService::CancelDownload(const ResourceId& id) {
    // This pointer keeps the request alive while cancelling it may remove it from
    // `activeDownloads`.
    const auto request = GetCurrentDownloadRequest(id);
    if (!request) {
        Log::WarningFormat("There is no asset download request being active for the resource: {0}{1}.",
                           id.resource, id.variant ? " with variant " + *id.variant : "");
    } else if (request->State == AssetRequestState::Downloading) {
        request->CancelDownload();
    }
}

bool AssetsService::IsResourceUpToDate(const ResourceId& id) const {
    const Variant variant = Resolve(id);
    return variant.IsCurrentInStreamingAssets() || variant.IsCurrentInCache();
}

void AssetsService::DeleteCachedResource(const ResourceId& id) {
    const std::string basePath = Resolve(id).cachePath;
    // The extension comes from the stored metadata; without any, the one in a default
    // `AssetMetadata` is used.
    Cache::DeleteFile(basePath + Cache::LoadFileMeta(basePath).value_or(AssetMetadata()).fileExtension, true);
}

std::string AssetsService::GetCachedResourcePath(const ResourceId& id) const {
    // A resource that is current in the streaming assets may have no file at this path.
    return Cache::FullPath(Resolve(id).cachePath);
}

void AssetsService::DownloadResource(const ResourceId& id, DownloadCallbacks callbacks) {
    const Variant variant = Resolve(id);
    const std::string url = variant.Url();
    // The legacy copy is moved only when no current one exists in either place, since the move is
    // skipped once the first check holds.
    const bool isThere = IsResourceUpToDate(id) || variant.AdoptLegacyCopy();
    // With the file there, or a download of it under way, the answer is reported without starting
    // another. `isThere` tells the two apart: it is false when the variant is still being
    // downloaded.
    if (isThere || activeDownloads.contains(variant.cachePath)) {
        return FinishedAssetFileDownloadRequest(url, variant.cachePath, isThere).Report(callbacks);
    }
    // No one is handed this request, but it stands in `activeDownloads`, so
    // `GetCurrentDownloadRequest` and `CancelDownload` can reach the download. It is a plain
    // `AssetRequest`, which the loader would reject as unsupported, so it is finished here rather
    // than loaded.
    const auto request = std::make_shared<AssetRequest>();
    // Always set, even when the caller gave no callback, because `Download` calls `succeeded`
    // without testing it.
    callbacks.succeeded = [request, succeeded = std::move(callbacks.succeeded)](const auto& download) {
        request->Finish(true);
        if (succeeded) succeeded(download);
    };
    DownloadVariant(request, variant, std::move(callbacks));
}

void AssetsService::DownloadTemporaryResource(const std::string& url, std::uint32_t version,
                                              DownloadCallbacks callbacks) {
    // An empty address is reported through the callbacks as a failed download and does not throw.
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        FailedProcessingAssetFileDownloadRequest(url).Report(callbacks);
    } else if (const auto path = UseCachedTemporaryFile(url, version)) {
        FinishedAssetFileDownloadRequest(url, *path, true).Report(callbacks);
    } else {
        Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
        std::make_shared<AssetFileDownloadRequest>(url, AssetsUtility::GetTemporaryBasePathForUrl(url),
                                                   version, config->timeout)
            ->StartDownload(std::move(callbacks));
    }
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) const {
    // Asks the cache directly and not through `UseCachedTemporaryFile`, so a mere check does not
    // count as a use and does not prolong the file's stay.
    return Cache::GetCachedFilePathForUrl(url, version).has_value();
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
    Cache::DeleteFile(AssetsUtility::GetTemporaryCachePathForUrl(url), true);
}

// Takes no version, so a path can come back for a copy that `IsTemporaryResourceUpToDate` calls
// outdated. The base path has no extension; the metadata supplies it.
std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url) const {
    const std::string basePath = AssetsUtility::GetTemporaryBasePathForUrl(url);
    const auto meta = Cache::LoadFileMeta(basePath);
    return meta ? std::optional(Cache::FullPath(basePath + meta->fileExtension)) : std::nullopt;
}

std::shared_ptr<TextureRequest> AssetsService::LoadTexture(const ResourceId& id,
                                                           TextureRequest::Callbacks callbacks) {
    const auto request = std::make_shared<TextureRequest>(std::move(callbacks));
    // A texture from the cache is loaded inside this call, so the request can already be over when
    // the caller receives it.
    LoadResource(request, Resolve(id));
    return request;
}

std::shared_ptr<TextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url,
                                                                    std::uint32_t version,
                                                                    TextureRequest::Callbacks callbacks,
                                                                    TextureLoadArgs loadArgs) {
    const auto request = std::make_shared<TextureRequest>(std::move(callbacks), loadArgs);
    LoadTemporaryResource(request, url, version);
    return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadBundle(const ResourceId& id,
                                                         BundleRequest::Callbacks callbacks) {
    const Variant variant = Resolve(id);
    const auto request = std::make_shared<BundleRequest>(std::move(callbacks));
    // Memory is searched before any version is compared, so a bundle already loaded under this
    // name is used whatever version is required now. Variants without a `resourceName` skip the
    // search.
    if (!variant.resourceName.empty())
        request->Bundle = engine::AssetBundle::FindLoaded(variant.resourceName);
    if (request->Bundle) {
        Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", variant.resourceName);
        request->Finish(true);
    } else {
        LoadResource(request, variant);
    }
    return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadTemporaryBundle(const std::string& url,
                                                                  std::uint32_t version,
                                                                  BundleRequest::Callbacks callbacks) {
    const auto request = std::make_shared<BundleRequest>(std::move(callbacks));
    LoadTemporaryResource(request, url, version);
    return request;
}

// Tries the sources in a fixed order: streaming assets, a legacy or cached copy, and last the
// server. The first that has a current copy wins.
void AssetsService::LoadResource(const std::shared_ptr<AssetRequest>& request, const Variant& variant) {
    if (variant.IsCurrentInStreamingAssets()) {
        // Only a warning: a version 5 that counts as current where 4 is required is still loaded.
        if (variant.versionInStreamingAssets > variant.requiredVersion) {
            Log::WarningFormat(
                "Resource {0} version in streaming assets is higher than required. It can cause unexpected "
                "error in future updates.",
                variant.label);
        }
        Log::InfoFormat("Loading resource {0} from streaming assets...", variant.label);
        loader.LoadResourceFromFile(request, variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
    } else if (variant.AdoptLegacyCopy() || variant.IsCurrentInCache()) {
        Log::InfoFormat("Loading resource {0} from local cache...", variant.label);
        loader.LoadResourceFromFile(request, Cache::FullPath(variant.cachePath), TargetDirectory::Global);
    } else if (activeDownloads.contains(variant.cachePath)) {
        // The new request is not attached to the running download, so it fails at once and the
        // caller has to ask again later.
        request->Fail(AssetsRequestStatusCode::AlreadyDownloading,
                      "Another request is already downloading the resource variant. Check if any request is "
                      "downloading the variant before starting the download. ");
    } else {
        DownloadVariant(request, variant, ThenLoad(request));
    }
}

void AssetsService::LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request,
                                          const std::string& url, std::uint32_t version) {
    if (const auto path = UseCachedTemporaryFile(url, version)) {
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, *path);
        loader.LoadResourceFromFile(request, *path, TargetDirectory::PersistentDataPath);
    } else {
        Log::InfoFormat("Will download resource '{0}' from remote server.", url);
        Download(request, url, AssetsUtility::GetTemporaryBasePathForUrl(url), version, ThenLoad(request));
    }
}

// Sets only the success step, since `Download` itself records progress and failure in the request.
// The callback holds the request but only a plain pointer to the service, which must therefore
// outlive the download.
DownloadCallbacks AssetsService::ThenLoad(std::shared_ptr<AssetRequest> request) {
    return {.succeeded = [this, request](const IAssetFileDownloadRequest& download) {
        loader.LoadResourceFromFile(request, download.DestinationPath(), TargetDirectory::Global);
    }};
}

void AssetsService::DownloadVariant(const std::shared_ptr<AssetRequest>& request, const Variant& variant,
                                    DownloadCallbacks then) {
    // First, since it throws without a server, which must not leave the variant marked as downloading.
    const std::string url = variant.Url();
    Log::InfoFormat("Downloading resource {0} from remote server...", variant.label);
    // Entered before the start, so a download that ends inside the call finds its entry to erase;
    // entered afterwards, it would block the variant for good. An existing entry would be
    // overwritten, so callers check for one first.
    activeDownloads[variant.cachePath] = request;
    Download(request, url, variant.cachePath, variant.requiredVersion, std::move(then));
}

// Starts the transfer and keeps `request` in step with it. `then.succeeded` must be set, while the
// two other callbacks may be empty.
void AssetsService::Download(const std::shared_ptr<AssetRequest>& request, const std::string& url,
                             const std::string& path, std::uint32_t version, DownloadCallbacks then) {
    const auto progressed = [request, then](float progress) {
        request->SetProgress(progress);
        if (then.progressChangedTo) then.progressChangedTo(progress);
    };
    const auto ended = [this, request, path, then](const IAssetFileDownloadRequest& download) {
        // Erased before any callback, so that a callback can start a new download of the same
        // variant. For a temporary file there is no entry and this does nothing.
        activeDownloads.erase(path);
        if (download.IsSuccessful()) return then.succeeded(download);
        // The request is marked as failed before the caller hears of it, so the callback sees its
        // final state.
        request->Fail(download.StatusCode(), download.Error());
        if (then.failed) then.failed(download);
    };
    // State and download are stored before the start: cancelling depends on `Downloading`, and set
    // afterwards the state would overwrite the result of a download that had already ended.
    request->State = AssetRequestState::Downloading;
    request->FileDownloadRequest =
        std::make_shared<AssetFileDownloadRequest>(url, path, version, config->timeout);
    // One function serves both endings and tells them apart by `IsSuccessful`.
    request->FileDownloadRequest->StartDownload({progressed, ended, ended});
}

}  // namespace Quorvel::Assets
