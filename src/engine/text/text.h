#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class DrawList;

enum class Font { Regular, Bold, ExtraBold, Icons };
enum class Align { Start, Center, End };

struct TextStyle {
    Font font = Font::Regular;
    float size = 24;
    Color color = colors::White;
    Align horizontal = Align::Start;
    Align vertical = Align::Center;  ///< `Start` is the top.
    bool wrap = true;
    bool italic = false;
    /// Reads <color=name>, <color=#RRGGBB[AA]>, </color>, <sprite=N> and <sprite index=N>. All else in angle
    /// brackets is shown as it stands.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// Shaped and broken lines of text, ready to draw.
class TextLayout {
public:
    TextLayout() = default;
    /// Wraps at `maxWidth` if the style says so.
    TextLayout(std::string_view text, const TextStyle& style, float maxWidth);

    Vec2 Size() const;
    /// Aligned inside `box`.
    void Draw(DrawList& list, const Rect& box, float opacity = 1) const;
};

/// The pictures that the sprite tags stand for.
void SetInlineSprites(std::vector<Sprite> sprites);
bool HasGlyph(char32_t codePoint);

/// For textures made by code, on a transparent ground and no larger than needed.
Bitmap RenderText(std::string_view text, const TextStyle& style);
/// 136 x 128; nothing when the emoji font lacks it.
std::optional<Bitmap> RenderEmoji(char32_t codePoint);

}  // namespace engine
