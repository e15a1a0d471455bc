#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/assets/asset_request.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel::Assets {

/// Names a configured resource and one of its variants: by default the current one.
struct ResourceId {
    ResourceId(std::string resource, std::optional<std::string> variant = {})
        : resource(std::move(resource)), variant(std::move(variant)) {}
    ResourceId(const char* resource) : resource(resource) {}

    std::string resource;
    std::optional<std::string> variant;
};

/// Delivers files that are not part of the build, or newer than it: configured resources, and temporary ones,
/// which are any address cached for some days. A resource or variant that is not configured throws
/// `ArgumentException`; every other failure ends in a failed request. What is cached is reported inside the
/// call.
class IAssetsService : public virtual ICoreService {
public:
    /// A resource's current variant is its first that is among the default ones.
    virtual void AddDefaultVariant(std::string variant) = 0;
    virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

    /// Null unless the variant is being downloaded.
    virtual std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceId& id) const = 0;
    bool IsDownloadingResource(const ResourceId& id) const {
        return GetCurrentDownloadRequest(id) != nullptr;
    }
    virtual void CancelDownload(const ResourceId& id) = 0;

    virtual bool IsResourceUpToDate(const ResourceId& id) const = 0;
    virtual void DeleteCachedResource(const ResourceId& id) = 0;
    virtual void DownloadResource(const ResourceId& id, DownloadCallbacks callbacks = {}) = 0;
    /// The full path, whether or not a file is there.
    virtual std::string GetCachedResourcePath(const ResourceId& id) const = 0;

    virtual void DownloadTemporaryResource(const std::string& url, std::uint32_t version,
                                           DownloadCallbacks callbacks) = 0;
    virtual bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) const = 0;
    virtual void DeleteTemporaryResource(const std::string& url) = 0;
    /// The full path; nothing when the address is not cached.
    virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const = 0;

    virtual std::shared_ptr<TextureRequest> LoadTexture(const ResourceId& id,
                                                        TextureRequest::Callbacks callbacks = {}) = 0;
    virtual std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url,
                                                                 std::uint32_t version,
                                                                 TextureRequest::Callbacks callbacks = {},
                                                                 TextureLoadArgs loadArgs = {}) = 0;

    /// A bundle that is loaded already under the variant's `resourceName` is taken from memory.
    virtual std::shared_ptr<BundleRequest> LoadBundle(const ResourceId& id,
                                                      BundleRequest::Callbacks callbacks = {}) = 0;
    virtual std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, std::uint32_t version,
                                                               BundleRequest::Callbacks callbacks = {}) = 0;
    bool IsBundleUpToDate(const ResourceId& id) const { return IsResourceUpToDate(id); }
    void DeleteCachedBundle(const ResourceId& id) { DeleteCachedResource(id); }
    void DownloadBundle(const ResourceId& id, DownloadCallbacks callbacks = {}) {
        DownloadResource(id, std::move(callbacks));
    }
};

using AssetsModule = IAssetsService;

}  // namespace Quorvel::Assets
