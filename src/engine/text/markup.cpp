/*
 * Splits marked-up text into colour and sprite runs in one pass. Two tag readers decide whether
 * the text between angle brackets is a known tag, and the parser keeps a stack of open colours
 * whose top colours the next run. The runs are views into the caller's text, which must outlive
 * them.
 */
#include "engine/text/markup.h"

#include <utility>

#include "base/numbers.h"

namespace engine {
namespace {

// Softer than the pure colours, which are hard to read as text.
constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", colors::White},        {"black", colors::Black},       {"red", Color::Rgb(0xFF5C5C)},
    {"green", Color::Rgb(0x3DCC7A)}, {"blue", Color::Rgb(0x4DA3FF)}, {"yellow", Color::Rgb(0xFFD24A)},
};

std::optional<Color> ColorOfTag(std::string_view tag) {
    constexpr std::string_view Prefix = "color=";
    if (!tag.starts_with(Prefix)) return std::nullopt;
    tag.remove_prefix(Prefix.size());
    for (const auto& [name, color] : NamedColors) {
        if (name == tag) return color;
    }
    return Color::Parse(tag);
}

std::optional<int> SpriteOfTag(std::string_view tag) {
    for (const std::string_view prefix : {"sprite=", "sprite index="}) {
        if (tag.starts_with(prefix)) return base::ParseInt(tag.substr(prefix.size()));
    }
    return std::nullopt;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    // The bottom entry stands for no colour and is not popped, so back() is valid even after a
    // stray closing tag, which is dropped from the text.
    std::vector<std::optional<Color>> openColors{std::nullopt};
    std::size_t runStart = 0;
    const auto endRun = [&](std::size_t end) {
        if (end > runStart) runs.push_back({text.substr(runStart, end - runStart), openColors.back()});
    };

    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        // A second '<' before any '>' leaves the first as plain text: in "a<b<color=red>" the
        // search goes on from the bracket at 3.
        const std::size_t close = text.find_first_of("<>", open + 1);
        if (close == text.npos || text[close] != '>') continue;
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        const std::optional<Color> color = ColorOfTag(tag);
        const std::optional<int> sprite = SpriteOfTag(tag);
        if (!color && !sprite && tag != "/color") continue;

        endRun(open);
        runStart = close + 1;
        if (color) {
            openColors.push_back(color);
        } else if (sprite) {
            // A sprite run keeps its view of the text too, since ShapeText subtracts pointers to
            // find where a run starts.
            runs.push_back({.text = tag, .sprite = sprite});
        } else if (openColors.size() > 1) {
            openColors.pop_back();
        }
    }
    endRun(text.size());
    return runs;
}

}  // namespace engine
