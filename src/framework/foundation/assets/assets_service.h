/*
 * Declares the service that finds, downloads and loads assets by combining the configuration, the
 * file cache and a loader. Public calls on a configured resource first resolve their identifier to
 * a `Variant`, and the private steps work on that or on an address with its version. The
 * configuration, the default variants and the running downloads are shared by these steps without
 * a lock.
 */
#pragma once

#include <map>

#include "framework/foundation/assets/assets_config_node.h"
#include "framework/foundation/assets/assets_resources_loader.h"
#include "framework/foundation/assets/assets_service_interface.h"

namespace Quorvel::Assets {

/// The default assets service. It cleans the cache as it starts, and allows one download of a variant at a
/// time.
class AssetsService final : public CoreService, public IAssetsService {
public:
    static ServiceInfo Info();

    // Neither checks the name against the configuration nor drops duplicates; a repeated name
    // changes nothing in the choice. The list is emptied whenever the service is initialized or
    // deinitialized.
    void AddDefaultVariant(std::string variant) override { defaultVariants.push_back(std::move(variant)); }
    const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants; }

    std::shared_ptr<AssetRequest> GetCurrentDownloadRequest(const ResourceId& id) const override;
    void CancelDownload(const ResourceId& id) override;
    bool IsResourceUpToDate(const ResourceId& id) const override;
    void DeleteCachedResource(const ResourceId& id) override;
    void DownloadResource(const ResourceId& id, DownloadCallbacks callbacks = {}) override;
    std::string GetCachedResourcePath(const ResourceId& id) const override;

    void DownloadTemporaryResource(const std::string& url, std::uint32_t version,
                                   DownloadCallbacks callbacks) override;
    bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) const override;
    void DeleteTemporaryResource(const std::string& url) override;
    std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const override;

    std::shared_ptr<TextureRequest> LoadTexture(const ResourceId& id,
                                                TextureRequest::Callbacks callbacks = {}) override;
    std::shared_ptr<TextureRequest> LoadTemporaryTexture(const std::string& url, std::uint32_t version,
                                                         TextureRequest::Callbacks callbacks = {},
                                                         TextureLoadArgs loadArgs = {}) override;
    std::shared_ptr<BundleRequest> LoadBundle(const ResourceId& id,
                                              BundleRequest::Callbacks callbacks = {}) override;
    std::shared_ptr<BundleRequest> LoadTemporaryBundle(const std::string& url, std::uint32_t version,
                                                       BundleRequest::Callbacks callbacks = {}) override;

private:
    /// A variant as the configuration has it now.
    struct Variant : AssetsResourceVariant {
        // Identifies the variant in the service as well: `activeDownloads` uses it as the key.
        std::string cachePath;
        // The variant's own server or else the common one; empty when neither is configured.
        std::string server;
        std::string label;  ///< How log lines name it.

        // Throws when there is no server, so call it before changing any state.
        std::string Url() const;
        bool IsCurrentInCache() const;
        /// Moves a current copy from where older versions kept it; false when there is none.
        bool AdoptLegacyCopy() const;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;
    void RemoveUndefinedResources() const;
    void RemoveUnusedTemporaryFiles() const;

    const AssetsResource& GetResource(const std::string& identifier) const;
    // Without an identifier, the choice depends on `defaultVariants` at the time of the call.
    const AssetsResourceVariant& GetVariant(const AssetsResource& resource,
                                            const std::optional<std::string>& identifier) const;
    // Works from the current configuration and defaults on each call, so results should be used at
    // once and not stored.
    Variant Resolve(const ResourceId& id) const;

    // Ends or starts the request in every case, so the caller has only to return it.
    void LoadResource(const std::shared_ptr<AssetRequest>& request, const Variant& variant);
    void LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request, const std::string& url,
                               std::uint32_t version);
    DownloadCallbacks ThenLoad(std::shared_ptr<AssetRequest> request);
    void DownloadVariant(const std::shared_ptr<AssetRequest>& request, const Variant& variant,
                         DownloadCallbacks then);
    // Shared by variants and temporary files; entering a variant in `activeDownloads` is left to
    // `DownloadVariant`.
    void Download(const std::shared_ptr<AssetRequest>& request, const std::string& url,
                  const std::string& path, std::uint32_t version, DownloadCallbacks then);

    // Starts as a default node, so the pointer is not null before `OnInitialize` replaces it.
    std::shared_ptr<AssetsConfigNode> config = std::make_shared<AssetsConfigNode>();
    std::vector<std::string> defaultVariants;
    std::map<std::string, std::shared_ptr<AssetRequest>> activeDownloads;  ///< Of variants, by cache path.
    // Holds the requests that wait for a frame, and is stopped and resumed together with the
    // service.
    AssetsResourcesLoader loader;
};

}  // namespace Quorvel::Assets
