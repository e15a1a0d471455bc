/*
 * Keeps the cached assets in a vector and mirrors them to one file. The constructor loads the
 * file; after that, a change is made in memory first and then Save writes everything out again.
 * Find and GetAsset return pointers into the vector, so these hold only until the cache next
 * changes.
 */
#include "wrenly/content/local_content.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "wrenly/utils/logger.h"

namespace wrenly {

LocalContent::LocalContent() : path(base::Folders().data + "/" + WrenlySettings::LocalAssetsFileName) {
    // A cut or garbled file is not fatal: Load assigns `assets` only after reading everything, so
    // the cache then starts empty.
    try {
        Load();
    } catch (const base::Error& error) {
        Logger::Error("Couldn't deserialize local content: {0}", error.Message());
    }
    for (const ContentAsset& asset : assets) {
        Logger::Info("Asset id: {0}", asset.Id);
        Logger::Info("Asset type: {0}", asset.Type);
        Logger::Info("Asset file path: {0}", asset.FilePath);
        Logger::Info("Asset bytes count: {0}", asset.Bytes.size());
        Logger::Info("Asset timestamp: {0}", asset.FileTimestamp);
        Logger::Info("Asset target url: {0}", asset.TargetUrl);
        Logger::Info("Asset show limit: {0}", asset.ShowLimit);
    }
}

const ContentAsset* LocalContent::Find(std::string_view id) const {
    const auto found = std::ranges::find(assets, id, &ContentAsset::Id);
    return found == assets.end() ? nullptr : &*found;
}

const ContentAsset* LocalContent::GetAsset(std::string_view id) const {
    const ContentAsset* asset = Find(id);
    if (!asset) Logger::Error("Couldn't find an asset: {0}", id);
    return asset;
}

void LocalContent::UpdateAssetsExistance(std::span<const ContentEntry> content) {
    std::erase_if(assets, [&](const ContentAsset& asset) {
        return std::ranges::find(content, asset.Id, &ContentEntry::Name) == content.end();
    });
    // Writes even if nothing was dropped.
    Save();
}

bool LocalContent::UpdateAssetMetadata(const ContentEntry& entry) {
    const ContentAsset* asset = Find(entry.Name);
    // Builds a new asset from the entry and a copy of the old bytes, so Store can overwrite the
    // one `asset` points to. An id that is not cached gives false without a write.
    return asset && Store({entry, asset->Bytes});
}

bool LocalContent::SaveAsset(ContentAsset asset) {
    Logger::Info("Saving: {0}", asset.Id);
    return Store(std::move(asset));
}

void LocalContent::Load() {
    const auto bytes = engine::ReadFile(path);
    // Having nothing to read, as on a first run, leaves the cache empty without a complaint.
    if (!bytes) return;
    auto stored = ReadAssets(*bytes);
    if (!stored) return Logger::Error("Couldn't load assets from {0}", path);
    assets = std::move(*stored);
    Logger::Info("Loaded {0} assets from {1}", assets.size(), path);
}

bool LocalContent::Store(ContentAsset asset) {
    // Replaces the asset with the same id or appends a new one, which keeps a second copy out. The
    // lookup needs the id, so it comes before the move.
    const auto found = std::ranges::find(assets, asset.Id, &ContentAsset::Id);
    (found == assets.end() ? assets.emplace_back() : *found) = std::move(asset);
    return Save();
}

// A failure does not undo the change in memory: false means not stored on disk, not that the
// change was refused.
bool LocalContent::Save() const {
    try {
        engine::WriteFileDurably(path, WriteAssets(assets));
        return true;
    } catch (const engine::IoError& error) {
        Logger::Error(error.Message());
        return false;
    }
}

}  // namespace wrenly
