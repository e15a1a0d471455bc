#pragma once

#include "wrenly/content/content_asset.h"

namespace wrenly {

/// The cached assets, in memory and in one file that every change rewrites. When the file cannot be read or
/// written, that is logged and the copy in memory serves.
class LocalContent {
public:
    LocalContent();

    const std::vector<ContentAsset>& Assets() const { return assets; }
    /// Null when there is none.
    const ContentAsset* Find(std::string_view id) const;
    /// The same, but a miss is logged.
    const ContentAsset* GetAsset(std::string_view id) const;

    /// Drops the assets that `content` does not name.
    void UpdateAssetsExistance(std::span<const ContentEntry> content);
    /// This and the next answer whether the file was written.
    bool UpdateAssetMetadata(const ContentEntry& entry);
    bool SaveAsset(ContentAsset asset);

private:
    void Load();
    bool Store(ContentAsset asset);
    bool Save() const;

    std::string path;
    std::vector<ContentAsset> assets;
};

}  // namespace wrenly
