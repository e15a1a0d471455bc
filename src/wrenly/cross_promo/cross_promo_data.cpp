/*
 * Ties a content asset to a show counter held in the preferences under the asset's id. As the
 * count is not in the object, separate CrossPromoData objects for one id share it, and even a
 * temporary one can read or change it. Building one may also write, since newer content starts its
 * count again. The parser wraps video and image assets this way and raises the result.
 */
#include "wrenly/cross_promo/cross_promo_data.h"

#include "base/numbers.h"
#include "engine/render/texture.h"
#include "engine/storage/preferences.h"
#include "wrenly/utils/logger.h"

namespace wrenly {
namespace {

using engine::Preferences;

constexpr const char* CounterPrefix = "ShowCounter_";

// A missing or unreadable stamp counts as 0, and 0 is outdated against any timestamp.
bool IsOutdated(const std::string& key, std::int64_t timestamp) {
    const std::int64_t stored = base::ParseInt64(Preferences().GetString(key)).value_or(0);
    return stored == 0 || stored < timestamp;
}

}  // namespace

CrossPromoData::CrossPromoData(ContentAsset videoAsset) : VideoAsset(std::move(videoAsset)) {
    const std::string fileKey = "FileTimestamp_" + VideoAsset.Id;
    const std::string metaKey = "MetaTimestamp_" + VideoAsset.Id;
    // With file stamp 5 and meta stamp 3 stored, an asset with 5 and 3 keeps its count, and so
    // does an older one with 4 and 3. One with 6 and 3 goes back to ShowLimit and stores both
    // stamps.
    if (!IsOutdated(fileKey, VideoAsset.FileTimestamp) && !IsOutdated(metaKey, VideoAsset.MetaTimestamp))
        return;
    SetShowCounter(VideoAsset.ShowLimit);
    Preferences().SetString(fileKey, std::to_string(VideoAsset.FileTimestamp));
    Preferences().SetString(metaKey, std::to_string(VideoAsset.MetaTimestamp));
}

int CrossPromoData::ShowCounter() const {
    return Preferences().GetInt(CounterPrefix + VideoAsset.Id);
}

void CrossPromoData::SetShowCounter(int count) const {
    Preferences().SetInt(CounterPrefix + VideoAsset.Id, count);
}

std::shared_ptr<const engine::Texture> DecodeStaticFrame(const ContentAsset& asset) {
    auto bitmap = engine::DecodeImage(asset.Bytes);
    return bitmap ? std::make_shared<engine::Texture>(std::move(*bitmap)) : nullptr;
}

void CrossPromoDataParser::Parse(const ContentAsset& asset) const {
    if (asset.Type == ContentType::Video)
        return OnFinishedParsing.Raise(std::make_shared<CrossPromoData>(asset));
    if (asset.Type != ContentType::Image) return;

    std::shared_ptr<CrossPromoData> data;
    // Decodes before building the item, so a broken image does not touch the stored counter.
    if (const auto frame = DecodeStaticFrame(asset)) {
        data = std::make_shared<CrossPromoData>(asset);
        data->StaticFrame = frame;
    } else {
        Logger::Error("Couldn't extract a texture from asset");
    }
    OnFinishedParsing.Raise(data);
}

}  // namespace wrenly
