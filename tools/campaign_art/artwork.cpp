/*
 * Paints a promoted game's pictures in code: a shaded ground, rising confetti, a swinging hero
 * emoji and lettering. The constructor parses the colour and renders the emojis once, and each
 * picture method then layers them from back to front through Stamp. Nothing is kept between calls,
 * so a phase gives the same picture in whatever order the frames are asked for.
 */
#include "artwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"
#include "base/utf8.h"
#include "engine/text/text.h"

namespace campaign_art {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Font;
using engine::Vec2;

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

// `center` is in the picture's pixels and `angle` in radians. `scale` must not be 0, as Stamp
// divides by it.
struct Placement {
    Vec2 center;
    float scale = 1;
    float angle = 0;
    float opacity = 1;
};

/// Averages several samples a pixel, so that small and turned copies stay smooth.
void Stamp(Bitmap& picture, const Bitmap& stamp, const Placement& at) {
    constexpr int Samples = 4;
    const Vec2 size(stamp.width, stamp.height);
    // Half the stamp's diagonal, so the square searched holds it at any angle: 30 by 40 at scale 2
    // reaches 50 pixels.
    const float reach = glm::length(size) * at.scale / 2;
    // The turn and the scale undone: each sample is carried back from the picture into the stamp,
    // which leaves no holes in an enlarged copy.
    const Vec2 across = Vec2(std::cos(at.angle), std::sin(at.angle)) / at.scale;
    // Clamped to the picture, so a stamp may hang over an edge or lie wholly outside.
    const glm::ivec2 from = glm::max(at.center - reach, Vec2(0));
    const glm::ivec2 to = glm::min(at.center + reach, Vec2(picture.width, picture.height));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color below = picture.At(x, y);
            glm::vec3 sum(0);
            for (int sample = 0; sample < Samples * Samples; ++sample) {
                const Vec2 offset = Vec2(x, y) +
                                    (Vec2(sample % Samples, sample / Samples) + 0.5f) / float{Samples} -
                                    at.center;
                // Floored, not truncated, or -0.5 would become 0 and smear the stamp's first row
                // and column outwards.
                const glm::ivec2 source = glm::floor(
                    Vec2(glm::dot(offset, across), offset.y * across.x - offset.x * across.y) + size / 2.f);
                const bool isInside =
                    source.x >= 0 && source.y >= 0 && source.x < stamp.width && source.y < stamp.height;
                const Color above = isInside ? stamp.At(source.x, source.y) : Color();
                const Color mixed = Mix(below, above, above.a * at.opacity);
                sum += glm::vec3(mixed.r, mixed.g, mixed.b) / float{Samples * Samples};
            }
            picture.Set(x, y, {sum.r, sum.g, sum.b});
        }
    }
}

std::vector<Bitmap> Emojis(std::string_view text) {
    // One picture per code point, so an emoji joined from several would come apart.
    std::vector<Bitmap> emojis;
    while (!text.empty()) emojis.push_back(engine::RenderEmoji(base::TakeCodePoint(text)).value());
    return emojis;
}

Bitmap Lettering(const std::string& text, Font font, float size) {
    return engine::RenderText(text, {.font = font, .size = size, .wrap = false});
}

}  // namespace

// `game` is declared first and so is filled first; the other members read it, not the parameter it
// was moved from.
Artwork::Artwork(standins::PromotedGame promoted)
    : game(std::move(promoted)),
      color(Color::Parse(game.color).value()),
      hero(Emojis(game.icon).at(0)),
      confetti(Emojis(game.confetti)) {}

Bitmap Artwork::Backdrop(int width, int height) const {
    const Color light = Mix(color, engine::colors::White, 0.18f);
    const Color dark = Mix(color, engine::colors::Black, 0.35f);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        std::fill_n(picture.pixels.begin() + y * width, width,
                    Mix(light, dark, static_cast<float>(y) / height).Packed());
    return picture;
}

void Artwork::DrawConfetti(Bitmap& picture, int count, float phase) const {
    constexpr float Overshoot = 50;
    // The same seed at every call gives each piece the same offset and size in every frame, so
    // only `phase` moves it.
    base::RandomGenerator random(7);
    for (int index = 0; index < count; ++index) {
        const float risen = std::fmod(phase + random.Value(), 1.f);
        // Twelve pieces on a width of 768 stand at 32, 96 and so on to 736. Each centre rises from
        // 50 below the picture to 50 above, and wraps there with its tilt at zero.
        const Vec2 center((index + 0.5f) / count * picture.width,
                          picture.height + Overshoot - risen * (picture.height + 2 * Overshoot));
        Stamp(picture, confetti[index % confetti.size()],
              {center, random.Range(0.3f, 0.5f), 0.5f * std::sin(FullTurn * risen), 0.35f});
    }
}

void Artwork::DrawHero(Bitmap& picture, float y, float size, float swing) const {
    const float wave = std::sin(FullTurn * swing);
    Stamp(picture, hero,
          {{picture.width / 2.f, y - 0.08f * size * std::abs(wave)}, size / hero.height, 0.14f * wave});
}

Bitmap Artwork::Trailer(float phase) const {
    Bitmap picture = Backdrop(768, 432);
    DrawConfetti(picture, 12, phase);
    DrawHero(picture, 150, 160, 3 * phase);
    // The description fades in from an eighth of the clip to a quarter: 8 * 0.125 - 1 is 0, and 8
    // * 0.25 - 1 is 1.
    Stamp(picture, Lettering(game.title, Font::ExtraBold, 60), {{384, 290}});
    Stamp(picture, Lettering(game.description, Font::Bold, 26),
          {.center = {384, 352}, .opacity = std::clamp(8 * phase - 1, 0.f, 1.f)});
    return picture;
}

Bitmap Artwork::Square(float phase) const {
    Bitmap picture = Backdrop(320, 320);
    DrawConfetti(picture, 5, phase);
    DrawHero(picture, 135, 140, 2 * phase);
    Stamp(picture, Lettering(game.title, Font::ExtraBold, 32), {{160, 258}});
    return picture;
}

Bitmap Artwork::Icon(float phase) const {
    // A flat ground takes one colour of the GIF's palette, where Backdrop's shades could take
    // many.
    Bitmap picture(96, 96, color);
    DrawHero(picture, 51, 68, phase);
    return picture;
}

Bitmap Artwork::Banner() const {
    Bitmap picture = Backdrop(640, 100);
    Stamp(picture, hero, {{58, 50}, 0.58f});
    // Stamp places by the centre, so half the width is added to start both lines at x = 116.
    const auto write = [&](const Bitmap& line, float y) {
        Stamp(picture, line, {{116 + line.width / 2.f, y}});
    };
    write(Lettering(game.title, Font::ExtraBold, 38), 34);
    write(Lettering(game.description, Font::Bold, 22), 74);
    return picture;
}

}  // namespace campaign_art
