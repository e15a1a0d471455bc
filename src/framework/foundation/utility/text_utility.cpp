#include "framework/foundation/utility/text_utility.h"

#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"
#include "framework/foundation/diagnostics/exceptions.h"

namespace Quorvel::Utility::TextUtility {
namespace {

constexpr CodePointRange RightToLeft[] = {
    {0x05BE, 0x05BE},   {0x05C0, 0x05C0},   {0x05C3, 0x05C3},   {0x05C6, 0x05C6},   {0x05D0, 0x05EA},
    {0x05F0, 0x05F4},   {0x0608, 0x0608},   {0x060B, 0x060B},   {0x060D, 0x060D},   {0x061B, 0x061B},
    {0x061E, 0x064A},   {0x066D, 0x066F},   {0x0671, 0x06D5},   {0x06E5, 0x06E6},   {0x06EE, 0x06EF},
    {0x06FA, 0x070D},   {0x0710, 0x0710},   {0x0712, 0x072F},   {0x074D, 0x07A5},   {0x07B1, 0x07B1},
    {0x07C0, 0x07EA},   {0x07F4, 0x07F5},   {0x07FA, 0x07FA},   {0x0800, 0x0815},   {0x081A, 0x081A},
    {0x0824, 0x0824},   {0x0828, 0x0828},   {0x0830, 0x083E},   {0x0840, 0x0858},   {0x085E, 0x085E},
    {0x200F, 0x200F},   {0xFB1D, 0xFB1D},   {0xFB1F, 0xFB28},   {0xFB2A, 0xFB36},   {0xFB38, 0xFB3C},
    {0xFB3E, 0xFB3E},   {0xFB40, 0xFB41},   {0xFB43, 0xFB44},   {0xFB46, 0xFBC1},   {0xFBD3, 0xFD3D},
    {0xFD50, 0xFD8F},   {0xFD92, 0xFDC7},   {0xFDF0, 0xFDFC},   {0xFE70, 0xFE74},   {0xFE76, 0xFEFC},
    {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835}, {0x10837, 0x10838}, {0x1083C, 0x1083C},
    {0x1083F, 0x10855}, {0x10857, 0x1085F}, {0x10900, 0x1091B}, {0x10920, 0x10939}, {0x1093F, 0x1093F},
    {0x10A00, 0x10A00}, {0x10A10, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A33}, {0x10A40, 0x10A47},
    {0x10A50, 0x10A58}, {0x10A60, 0x10A7F}, {0x10B00, 0x10B35}, {0x10B40, 0x10B55}, {0x10B58, 0x10B72},
    {0x10B78, 0x10B7F},
};

constexpr CodePointRange WhiteSpace[] = {
    {0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

bool IsLetter(char32_t codePoint) {
    return base::ToUpper(codePoint) != base::ToLower(codePoint);
}

std::string Capitalized(std::string_view sentence) {
    std::string result;
    while (!sentence.empty()) {
        const char32_t codePoint = base::TakeCodePoint(sentence);
        base::AppendUtf8(result, base::ToUpper(codePoint));
        if (!IsWhiteSpace(codePoint)) break;
    }
    return result + base::ToLower(sentence);
}

void ReportMalformed(std::string_view text) {
    std::vector<std::string> units;
    for (const char16_t unit : base::ToUtf16(text)) units.push_back(base::ToText(unsigned{unit}, "X"));
    Exceptions::Throw(base::Error(base::Format(
        "Exception in Right-To-Left text validation.\nOriginal string:\n{0}\nHex string dump:\n{1}\nInner "
        "exception:\nThe text is not valid UTF-8.",
        text, base::Join(units, " "))));
}

}  // namespace

std::string ToCase(std::string_view text, TextCaseFormat format) {
    switch (format) {
        case TextCaseFormat::Raw: return std::string(text);
        case TextCaseFormat::UpperCase: return base::ToUpper(text);
        case TextCaseFormat::LowerCase: return base::ToLower(text);
        case TextCaseFormat::SentenceCase: return ToSentenceCase(text);
        case TextCaseFormat::TitleCase: return ToTitleCase(text);
    }
    throw base::ArgumentOutOfRangeException("Unsupported TextCaseFormat");
}

std::string ToSentenceCase(std::string_view text, char delimiter) {
    std::vector<std::string> sentences = base::Split(base::Trim(text), delimiter);
    for (std::string& sentence : sentences) sentence = Capitalized(sentence);
    return base::Join(sentences, {&delimiter, 1});
}

std::string ToTitleCase(std::string_view text) {
    std::string result;
    bool inWord = false;
    while (!text.empty()) {
        const char32_t codePoint = base::TakeCodePoint(text);
        base::AppendUtf8(result, inWord ? base::ToLower(codePoint) : base::ToUpper(codePoint));
        const bool joinsWord = codePoint == U'\'' || (codePoint >= U'0' && codePoint <= U'9');
        inWord = IsLetter(codePoint) || (inWord && joinsWord);
    }
    return result;
}

bool IsAnyCharacterRightToLeft(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const bool spellsReplacement = rest.starts_with("\uFFFD");
        const char32_t codePoint = base::TakeCodePoint(rest);
        if (IsInRanges(codePoint, RightToLeft)) return true;
        if (codePoint == U'\uFFFD' && !spellsReplacement) {
            ReportMalformed(text);
            return false;
        }
    }
    return false;
}

bool IsWhiteSpace(char32_t codePoint) {
    return IsInRanges(codePoint, WhiteSpace);
}

std::string RemoveWhitespaces(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const char32_t codePoint = base::TakeCodePoint(text);
        if (!IsWhiteSpace(codePoint)) base::AppendUtf8(result, codePoint);
    }
    return result;
}

std::string Truncate(std::string_view text, std::size_t maxChars) {
    return std::string(base::FirstUtf16Units(text, maxChars));
}

}  // namespace Quorvel::Utility::TextUtility
