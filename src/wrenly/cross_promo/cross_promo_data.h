#pragma once

#include <memory>

#include "base/event.h"
#include "wrenly/content/content_asset.h"

namespace engine {
class Texture;
}

namespace wrenly {

/// One promoted item. How often it may still be shown is kept in the preferences.
class CrossPromoData {
public:
    /// Resets the counter when the asset is newer than the stored timestamps, or one of those is 0.
    explicit CrossPromoData(ContentAsset videoAsset);

    ContentAsset VideoAsset;
    std::shared_ptr<const engine::Texture> StaticFrame;

    int ShowCounter() const;
    void SetShowCounter(int count) const;
};

/// Null when the asset's bytes are no picture.
std::shared_ptr<const engine::Texture> DecodeStaticFrame(const ContentAsset& asset);

/// Makes an item of a video or an image. Other assets raise nothing.
class CrossPromoDataParser {
public:
    /// With null for an image that does not decode.
    base::Event<std::shared_ptr<CrossPromoData>> OnFinishedParsing;

    void Parse(const ContentAsset& asset) const;
};

/// An animated promotion picture.
struct CrossPromoGif {
    struct Frame {
        std::shared_ptr<const engine::Texture> Texture;
        float Duration = 0;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Frame> Frames;
};

}  // namespace wrenly
