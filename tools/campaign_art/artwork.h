#pragma once

#include <vector>

#include "engine/image/bitmap.h"
#include "standins/campaign_server/campaigns.h"

namespace campaign_art {

/// Draws one game's creatives. `phase` runs from 0 to 1 over a clip, and every motion loops in that time.
class Artwork {
public:
    explicit Artwork(standins::PromotedGame game);

    engine::Bitmap Trailer(float phase) const;
    engine::Bitmap Square(float phase) const;
    engine::Bitmap Icon(float phase) const;
    engine::Bitmap Banner() const;

private:
    engine::Bitmap Backdrop(int width, int height) const;
    void DrawConfetti(engine::Bitmap& picture, int count, float phase) const;
    void DrawHero(engine::Bitmap& picture, float y, float size, float swing) const;

    standins::PromotedGame game;
    engine::Color color;
    engine::Bitmap hero;
    std::vector<engine::Bitmap> confetti;
};

}  // namespace campaign_art
