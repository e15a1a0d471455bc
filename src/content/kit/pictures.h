#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/text/text.h"

namespace content {

/// Paints smooth-edged shapes over a bitmap, in pixels from its top left.
class Painter {
public:
    Painter(int width, int height, engine::Color ground = {}) : bitmap(width, height, ground) {}

    void Fill(const engine::Rect& rect, engine::Color color, float cornerRadius = 0);
    void Disc(engine::Vec2 center, float radius, engine::Color color);
    /// These three are as large as fits in the middle of `box`.
    void Draw(const engine::Rect& box, const engine::Bitmap& picture,
              engine::Color tint = engine::colors::White);
    void Text(const engine::Rect& box, std::string_view text, engine::Color color,
              engine::Font font = engine::Font::ExtraBold);
    void Emoji(const engine::Rect& box, char32_t codePoint);

    engine::Bitmap bitmap;

private:
    /// Lays the colour that `source` gives for each pixel's centre over the pixels that `rect` touches.
    template <class Source>
    void Cover(const engine::Rect& rect, Source source);
};

/// Packs small pictures into few textures, so that what shows them can be drawn together. The top left of
/// each texture is white: shapes without a picture can use its material too.
class Atlas {
public:
    explicit Atlas(int pageSize = 1024) : pageSize(pageSize) {}

    engine::Sprite Add(const engine::Bitmap& picture);

private:
    void StartPage();

    int pageSize;
    std::shared_ptr<engine::Texture> page;
    int rowTop = 0;
    int rowHeight = 0;
    int rowEnd = 0;
};

/// A picture in the scenery's atlas; `paint` runs only the first time that `name` is asked for.
const engine::Sprite& SharedPicture(const std::string& name, const std::function<engine::Bitmap()>& paint);
/// White, heavy letters.
const engine::Sprite& Lettering(std::string_view text);
const engine::Sprite& Pictogram(char32_t codePoint);

}  // namespace content
