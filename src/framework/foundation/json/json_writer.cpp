/*
 * Writes property trees as compact JSON and holds the text helpers that the reader and the
 * serializer share. `WriteTree` recurses through the child trees, appending to one string, and
 * leaves out a value's quotation marks only where `CanStandBare` accepts its text. The number
 * check takes characters off the front of a view and succeeds if none are left.
 */
#include "base/format.h"
#include "base/utf8.h"
#include "framework/foundation/json/json_parser.h"
#include "framework/foundation/utility/text_utility.h"

namespace Quorvel::Serialization::Json {
namespace {

/// Control and formatting characters, which are written as "\uxxxx".
constexpr Utility::TextUtility::CodePointRange Invisible[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x0600, 0x0604},
    {0x070F, 0x070F}, {0x17B4, 0x17B5}, {0x200C, 0x200F}, {0x2028, 0x202F},
    {0x2060, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFF},
};

// Has to be tried before `Invisible`, whose first range also holds \b, \t, \n, \f and \r. Null
// means that there is no short form.
const char* ShortEscape(char32_t codePoint) {
    switch (codePoint) {
        case U'\b': return "\\b";
        case U'\t': return "\\t";
        case U'\n': return "\\n";
        case U'\f': return "\\f";
        case U'\r': return "\\r";
        case U'\\': return "\\\\";
        case U'"': return "\\\"";
        default: return nullptr;
    }
}

bool SkipOneOf(std::string_view& text, std::string_view choices) {
    if (text.empty() || choices.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

bool SkipDigits(std::string_view& text) {
    const std::size_t length = text.size();
    // `find_first_not_of` gives `npos` when only digits are left, which `min` turns into the whole
    // length. "12.5" leaves ".5".
    text.remove_prefix(std::min(text.find_first_not_of("0123456789"), length));
    return text.size() < length;
}

/// A value may have been set to any text since its kind was recorded.
bool CanStandBare(const JsonProperty& property) {
    // A property of kind Number that now holds "abc" gets quotation marks, as the output would
    // otherwise not be JSON.
    const std::string& text = property.Value();
    return !property.EnquoteValue() &&
           (text == "true" || text == "false" || property.IsNull() || JsonUtility::IsValidJsonNumber(text));
}

void WriteTree(const PropertyTree& tree, std::string& json) {
    using JsonUtility::Enquote, JsonUtility::Escape;

    json += tree.HasSequentialLayout ? '[' : '{';
    // Each level compares with its own starting length, so it knows its first member whatever the
    // outer levels have written.
    const std::size_t start = json.size();
    const auto startMember = [&](const std::string& key) {
        if (json.size() > start) json += ',';
        if (!tree.HasSequentialLayout) json += Enquote(Escape(key)) + ':';
    };
    for (const auto& [key, property] : tree.Properties()) {
        startMember(key);
        json += CanStandBare(*property) ? property->Value() : Enquote(Escape(property->Value()));
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        startMember(key);
        WriteTree(*child, json);
    }
    json += tree.HasSequentialLayout ? ']' : '}';
}

}  // namespace

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
    std::string json;
    WriteTree(tree, json);
    return json;
}

bool JsonUtility::IsValidJsonNumber(std::string_view text) {
    SkipOneOf(text, "-");
    // A leading zero must stand alone: for "012" the "12" is left over and the last test fails,
    // while "-0.5e+3" is used up completely.
    if (!SkipOneOf(text, "0") && !SkipDigits(text)) return false;
    if (SkipOneOf(text, ".") && !SkipDigits(text)) return false;
    if (SkipOneOf(text, "eE")) {
        SkipOneOf(text, "+-");
        if (!SkipDigits(text)) return false;
    }
    return text.empty();
}

std::string JsonUtility::PrettyPrintJson(std::string_view json) {
    std::string pretty;
    std::size_t level = 0;
    bool inString = false;
    bool escaped = false;
    const auto breakLine = [&] { pretty.append("\n").append(level, '\t'); };

    for (const char c : json) {
        if (c == '"' && !escaped) inString = !inString;
        // In `"a\\"` the second backslash is itself escaped, so the quotation mark after it closes
        // the string.
        escaped = c == '\\' && !escaped;
        if (!inString && (c == '}' || c == ']')) {
            // The level is unsigned, so an unmatched closing bracket must not take it below zero.
            if (level > 0) --level;
            // Done after the level drops, so the bracket lines up with the line that opened it:
            // `{"a":1}` puts `"a": 1` behind one tab and "}" behind none.
            breakLine();
        }
        pretty += c;
        if (inString) continue;
        if (c == '{' || c == '[') ++level;
        if (c == '{' || c == '[' || c == ',') breakLine();
        if (c == ':') pretty += ' ';
    }
    return pretty;
}

std::string JsonUtility::Escape(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const char32_t codePoint = base::TakeCodePoint(text);
        if (const char* shortForm = ShortEscape(codePoint)) {
            escaped += shortForm;
        } else if (Utility::TextUtility::IsInRanges(codePoint, Invisible)) {
            // Four digits are enough, as no range goes beyond 0xFFFF.
            escaped += base::Format("\\u{0:x4}", unsigned{codePoint});
        } else {
            base::AppendUtf8(escaped, codePoint);
        }
    }
    return escaped;
}

std::string JsonUtility::Enquote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace Quorvel::Serialization::Json
