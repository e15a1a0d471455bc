#include "game/supermarket/shop_name.h"

#include <vector>

#include "base/utf8.h"
#include "engine/canvas/graphics.h"
#include "framework/foundation/utility/text_utility.h"

namespace game {
namespace {

using Quorvel::Utility::TextUtility::CodePointRange;
using Quorvel::Utility::TextUtility::IsInRanges;

constexpr std::string_view Ellipsis = "\u2026";

/// Controls, format characters and the other code points that draw nothing, not even a space.
constexpr CodePointRange Invisible[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x206F}, {0x2800, 0x2800}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool FitsWithEllipsis(engine::Label& label, std::string_view start) {
    while (start.ends_with(' ')) start.remove_suffix(1);
    label.SetText(std::string(start) + std::string(Ellipsis));
    return label.Fits();
}

}  // namespace

bool IsBlankShopName(std::string_view name) {
    while (!name.empty()) {
        const char32_t codePoint = base::TakeCodePoint(name);
        if (!Quorvel::Utility::TextUtility::IsWhiteSpace(codePoint) && !IsInRanges(codePoint, Invisible))
            return false;
    }
    return true;
}

void ShowFitted(engine::Label& label, std::string text) {
    label.SetText(text);
    if (label.Fits() || text.empty()) return;
    // The longer the start, the wider: search for the longest that fits, in whole characters. The whole
    // text does not fit, so the last place to try is before its last character.
    const std::vector<std::size_t> ends = base::CharacterBoundaries(text);
    std::size_t fitting = 0;
    std::size_t mayFit = ends.size() - 2;
    while (fitting < mayFit) {
        const std::size_t middle = (fitting + mayFit + 1) / 2;
        if (FitsWithEllipsis(label, std::string_view(text).substr(0, ends[middle])))
            fitting = middle;
        else
            mayFit = middle - 1;
    }
    FitsWithEllipsis(label, std::string_view(text).substr(0, ends[fitting]));
}

}  // namespace game
