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

/// Code points that belong to the character before them: combining marks of the common scripts, the joiner,
/// variation selectors, skin tones and emoji tags.
constexpr CodePointRange Continuing[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED}, {0x0900, 0x0903},
    {0x093A, 0x093C},   {0x093E, 0x094F},   {0x0951, 0x0957},   {0x0962, 0x0963}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},   {0x200D, 0x200D},   {0x20D0, 0x20FF},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

constexpr char32_t Joiner = 0x200D;
constexpr char32_t Virama = 0x094D;
constexpr CodePointRange RegionalIndicators[] = {{0x1F1E6, 0x1F1FF}};

bool IsRegionalIndicator(char32_t codePoint) {
    return IsInRanges(codePoint, RegionalIndicators);
}

/// The byte offsets at which `text` may be cut without splitting a character, after the first character.
std::vector<std::size_t> CharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    char32_t previous = 0;
    int indicatorsInARow = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        const char32_t codePoint = base::TakeCodePoint(rest);
        // The second of two regional indicators completes a flag.
        const bool pairsAFlag = IsRegionalIndicator(codePoint) && indicatorsInARow % 2 == 1;
        const bool continues = IsInRanges(codePoint, Continuing) || previous == Joiner || previous == Virama;
        if (offset > 0 && !continues && !pairsAFlag) ends.push_back(offset);
        indicatorsInARow = IsRegionalIndicator(codePoint) ? indicatorsInARow + 1 : 0;
        previous = codePoint;
    }
    return ends;
}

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
    if (label.Fits()) return;
    // The longer the start, the wider: search for the longest that fits, in whole characters.
    const std::vector<std::size_t> ends = CharacterEnds(text);
    std::size_t fitting = 0;
    std::size_t mayFit = ends.size();
    while (fitting < mayFit) {
        const std::size_t middle = (fitting + mayFit + 1) / 2;
        if (FitsWithEllipsis(label, std::string_view(text).substr(0, ends[middle - 1])))
            fitting = middle;
        else
            mayFit = middle - 1;
    }
    FitsWithEllipsis(label, std::string_view(text).substr(0, fitting > 0 ? ends[fitting - 1] : 0));
}

}  // namespace game
