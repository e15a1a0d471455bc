/*
 * Turns JSON text into a property tree, moving forward through it a character at a time. One
 * cursor is shared by nested `LevelReader`s, one for each object or array; each stops on its
 * closing bracket, and the loop of the level around it steps past that. Within a level, `key`,
 * `expectingValue` and `value` decide what the next character means. A value is stored only when a
 * comma or closing bracket shows that it is complete, so text that ends early drops the value it
 * was in.
 */
#include <algorithm>
#include <charconv>
#include <optional>

#include "base/utf8.h"
#include "framework/foundation/json/json_parser.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/text_utility.h"

namespace Quorvel::Serialization::Json::JsonParser {
namespace {

/// The text being read and the place reached in it, shared by all levels. Positions count UTF-16 units.
struct Cursor {
    std::u16string text;
    std::size_t position = 0;

    // When the text ends early, each level that returns lets the one around it step once more, so
    // the position can go beyond the size and a test for equality would miss it.
    bool AtEnd() const { return position >= text.size(); }
    char16_t Current() const { return text[position]; }
    std::string Slice(std::size_t start, std::size_t length) const {
        return base::FromUtf16(std::u16string_view(text).substr(start, length));
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        constexpr std::size_t ExcerptLead = 10;
        constexpr std::size_t ExcerptLength = 30;
        // At position 25 the excerpt starts at 15; at position 4 the lead is cut to 4, so the
        // subtraction cannot wrap.
        const std::string excerpt = Slice(position - std::min(position, ExcerptLead), ExcerptLength);
        throw InvalidJsonFormatException(
            base::Format("JSON error at '{0}' '{1}': {2}", position, excerpt, problem));
    }
};

/// Reads the four digits after a "\u" and stops on the last.
char16_t ReadUnicodeEscape(Cursor& cursor) {
    constexpr std::size_t DigitCount = 4;
    // The cursor is on the "u" and the digits take the next four positions: with the "u" at 1, the
    // text needs at least 6 units.
    if (cursor.position + DigitCount >= cursor.text.size())
        cursor.Fail("The text ends inside a unicode sequence.");

    const std::string digits = cursor.Slice(cursor.position + 1, DigitCount);
    const char* end = digits.data() + digits.size();
    std::uint16_t unit = 0;
    // Comparing the end pointer refuses a partly read number, such as "00G1", which stops at the
    // "G". Four hexadecimal digits cannot overflow 16 bits.
    if (std::from_chars(digits.data(), end, unit, 16).ptr != end) {
        throw InvalidJsonFormatException(
            base::Format("The incoming unicode sequence '0x{0}' can not be parsed to an integer!", digits));
    }
    cursor.position += DigitCount;
    return unit;
}

/// Translates the character after a backslash.
char16_t ReadEscape(Cursor& cursor) {
    switch (const char16_t c = cursor.Current()) {
        case u'"':
        case u'\\':
        case u'/': return c;
        case u'b': return u'\b';
        case u'f': return u'\f';
        case u'n': return u'\n';
        case u'r': return u'\r';
        case u't': return u'\t';
        case u'u': return ReadUnicodeEscape(cursor);
        default:
            throw InvalidJsonFormatException(
                base::Format("The incoming character '{0}' ({1}) is not a valid escaped character!",
                             cursor.Slice(cursor.position, 1), unsigned{c}));
    }
}

/// Appends the current character, or the one that the escape starting there stands for.
void AppendCharacter(Cursor& cursor, std::u16string& token) {
    if (cursor.Current() != u'\\') return token.push_back(cursor.Current());
    ++cursor.position;
    if (!cursor.AtEnd()) token += ReadEscape(cursor);
}

/// Starts on the opening quotation mark and stops on the closing one, or at the end of the text.
std::u16string ReadQuoted(Cursor& cursor) {
    std::u16string token;
    // An escaped quotation mark is consumed inside `AppendCharacter`, so one seen by this
    // condition does end the string.
    for (++cursor.position; !cursor.AtEnd() && cursor.Current() != u'"'; ++cursor.position) {
        AppendCharacter(cursor, token);
    }
    return token;
}

JsonObjectType KindOfBareValue(const std::string& text) {
    if (text == "true" || text == "false") return JsonObjectType::Boolean;
    if (text == JsonProperty::NullText) return JsonObjectType::Null;
    if (JsonUtility::IsValidJsonNumber(text)) return JsonObjectType::Number;
    Log::ErrorFormat(
        "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates",
        text);
    // Kept as a string, so `abc` gets quotation marks when the tree is written.
    return JsonObjectType::String;
}

/// Reads one object or array, from just after its opening bracket, and stops on its closing one.
class LevelReader {
public:
    // An array starts with the key "0" and awaits a value at once; an object first needs a key
    // from the text.
    LevelReader(Cursor& cursor, bool isArray, int depth)
        : cursor(cursor), isArray(isArray), depth(depth), key(isArray ? "0" : ""), expectingValue(isArray) {}

    PropertyTree::Ptr Read() {
        for (bool isFirst = true; !cursor.AtEnd(); ++cursor.position) {
            const char16_t c = cursor.Current();
            if (Utility::TextUtility::IsWhiteSpace(c)) {
                // For `12 34` the value is 12.
                if (value) value->hasEnded = true;
                continue;
            }
            const bool closes = c == u'}' || c == u']';
            // White space leaves `isFirst` true, so `[ ]` is an empty array. `[1,]` fails because
            // the comma made the array expect another value, while in `{"a":1,}` nothing is
            // expected after the comma.
            if ((closes || c == u',') && expectingValue && !isFirst) AddValue();
            isFirst = false;

            if (closes) {
                tree->HasSequentialLayout = c == u']';
                break;
            }
            if (c != u'{' && c != u'[') {
                ReadCharacter(c);
            } else if (key.empty()) {
                // Without a key the bracket starts no member. At the top it opens the document
                // itself, whose tree is returned in place of this level's, and the text after it
                // stays unread.
                return ReadNested(depth + 1);
            } else {
                AddNested();
            }
        }
        return tree;
    }

private:
    struct PendingValue {
        std::u16string text;
        bool isQuoted = false;
        bool hasEnded = false;  ///< What follows, up to the next comma or bracket, is passed over.
    };

    void ReadCharacter(char16_t c) {
        if (c == u'"') {
            ReadKeyOrQuotedValue();
        } else if (c == u',') {
            if (isArray) StartNextElement();
        } else if (c == u':') {
            // An empty key counts as none, so `{"":1}` is refused.
            if (key.empty()) cursor.Fail("Read a ':' character, but there is no key before it.");
            expectingValue = true;
        } else {
            ReadBareCharacter();
        }
    }

    void ReadKeyOrQuotedValue() {
        if (!expectingValue) {
            key = base::FromUtf16(ReadQuoted(cursor));
        } else if (value) {
            cursor.Fail(
                "Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
        } else {
            // Marked as ended, so bare characters after the closing quotation mark are passed
            // over.
            value = {.text = ReadQuoted(cursor), .isQuoted = true, .hasEnded = true};
        }
    }

    void ReadBareCharacter() {
        if (!expectingValue) {
            cursor.Fail(
                base::Format("Read a '{0}' character, but because currently not parsing neither key, nor "
                             "value, this is not allowed.",
                             cursor.Slice(cursor.position, 1)));
        }
        if (!value && cursor.Current() == u'\\')
            cursor.Fail("Read a '\\' character outside any key or value.");
        if (!value) value = PendingValue();
        if (!value->hasEnded) AppendCharacter(cursor, value->text);
    }

    void StartNextElement() {
        key = std::to_string(++elementIndex);
        expectingValue = true;
    }

    void AddValue() {
        if (!value) cursor.Fail("A value is missing here.");
        std::string text = base::FromUtf16(value->text);
        const JsonObjectType kind = value->isQuoted ? JsonObjectType::String : KindOfBareValue(text);
        tree->AddProperty(key, std::make_shared<JsonProperty>(std::move(text), kind));
        EndMember();
    }

    // `"a":{}` without outer braces is read at depth 0 and gives the child level 2, the same as
    // `{"a":{}}` does from depth 1.
    void AddNested() {
        // A text may leave out the braces of its outermost object, which the writer puts back: that object
        // is a level all the same, or a text could be read that its own rewriting exceeds the limit with.
        tree->AddPropertyTree(key, ReadNested(std::max(depth, 1) + 1));
        EndMember();
    }

    PropertyTree::Ptr ReadNested(int nestedDepth) {
        // Tested before recursing, which bounds the call stack: level 128 is read and 129 throws.
        if (nestedDepth > MaxDepth)
            cursor.Fail(base::Format("The text is nested deeper than {0} levels.", MaxDepth));
        const bool nestedIsArray = cursor.Current() == u'[';
        ++cursor.position;
        return LevelReader(cursor, nestedIsArray, nestedDepth).Read();
    }

    // Clearing `expectingValue` lets the comma or bracket after a nested container pass without
    // `AddValue`, which would fail for want of a value.
    void EndMember() {
        key.clear();
        value.reset();
        expectingValue = false;
    }

    Cursor& cursor;
    const bool isArray;
    const int depth;
    PropertyTree::Ptr tree = std::make_shared<PropertyTree>();
    std::size_t elementIndex = 0;
    std::string key;
    bool expectingValue;
    std::optional<PendingValue> value;
};

}  // namespace

PropertyTree::Ptr ParseJsonToPropertyTree(std::string_view text) {
    Cursor cursor{base::ToUtf16(text)};
    return LevelReader(cursor, false, 0).Read();
}

}  // namespace Quorvel::Serialization::Json::JsonParser
