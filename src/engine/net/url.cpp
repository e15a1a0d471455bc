/*
 * Splits an address into its parts, joins them again, resolves references against a page and
 * converts percent-escapes. Parts stay escaped from `Parse` to `ToString`, and an absent part
 * differs from an empty one, so "a:b?" keeps its question mark. `Resolve` tries `Parse` first and
 * treats the reference as relative only when that fails.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <charconv>

#include "base/format.h"
#include "base/text.h"

namespace engine {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAlphanumericOr(char c, std::string_view marks) {
    return IsLetter(c) || (c >= '0' && c <= '9') || marks.find(c) != marks.npos;
}
// The unsigned parameter keeps UTF-8 bytes from 0x80 up from turning negative and passing for
// controls.
bool IsControl(unsigned char c) {
    return c < ' ' || c == 0x7F;
}

bool IsScheme(std::string_view text) {
    return !text.empty() && IsLetter(text[0]) &&
           std::ranges::all_of(text, [](char c) { return IsAlphanumericOr(c, "+-."); });
}

/// Cuts `text` at the first `mark` and gives what followed it.
std::optional<std::string> CutTail(std::string_view& text, char mark) {
    const auto at = text.find(mark);
    if (at == text.npos) return std::nullopt;
    std::string tail(text.substr(at + 1));
    text = text.substr(0, at);
    return tail;
}

// Works byte by byte, so a character of several UTF-8 bytes becomes as many escapes.
std::string Escape(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        escaped += IsAlphanumericOr(c, kept) ? std::string(1, c)
                                             : base::Format("%{0:X2}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string RemoveDotSegments(std::string_view path) {
    const auto segments = base::Split(path, '/');
    std::vector<std::string> kept;
    for (const std::string& segment : segments) {
        // The first segment is never popped, so surplus ".." cannot climb above the root: "/../a"
        // gives "/a".
        if (segment == ".." && kept.size() > 1) kept.pop_back();
        if (segment != "." && segment != "..") {
            kept.push_back(segment);
        } else if (&segment == &segments.back()) {
            // A closing dot segment names a folder, so an empty segment keeps the final slash:
            // "/a/b/.." gives "/a/".
            kept.emplace_back();
        }
    }
    return base::Join(kept, "/");
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    text = base::Trim(text);
    const auto colon = text.find(':');
    if (colon == text.npos || !IsScheme(text.substr(0, colon)) || std::ranges::any_of(text, IsControl))
        return std::nullopt;

    Url url{base::ToLower(text.substr(0, colon))};
    text.remove_prefix(colon + 1);
    // The fragment must go first, as a question mark after "#" belongs to it.
    url.fragment = CutTail(text, '#');
    url.query = CutTail(text, '?');
    if (text.starts_with("//")) {
        // Without a slash, `find` gives npos, which `min` cuts to the end, leaving the path empty.
        const auto slash = std::min(text.find('/', 2), text.size());
        url.authority = text.substr(2, slash - 2);
        text.remove_prefix(slash);
    }
    url.path = text;
    return url;
}

Url Url::FromFilePath(std::string_view path) {
    return {"file", "", RemoveDotSegments(Escape(path, "-._~/"))};
}

std::string Url::Host() const {
    std::string host = authority.value_or("");
    // Without "@", npos + 1 wraps to 0 and nothing is erased.
    host.erase(0, host.rfind('@') + 1);
    // Colons inside brackets do not start a port: "[::1]:80" gives "[::1]".
    const auto end = host.starts_with('[') ? host.find(']') + 1 : host.find(':');
    return base::ToLower(host.substr(0, end));
}

std::optional<Url> Url::Resolve(std::string_view reference) const {
    if (auto absolute = Parse(reference)) return absolute;
    if (reference.starts_with("//")) return Parse(scheme + ":" + std::string(reference));
    if (std::ranges::any_of(reference, IsControl)) return std::nullopt;

    Url resolved = *this;
    resolved.fragment = CutTail(reference, '#');
    const auto newQuery = CutTail(reference, '?');
    // An empty reference or a bare fragment keeps the present query, while a new path without a
    // query drops it.
    if (newQuery || !reference.empty()) resolved.query = newQuery;
    if (!reference.empty()) {
        // Keeps the path up to its last slash: "c" on "/a/b" gives "/a/c".
        const std::string folder = path.empty() ? "/" : path.substr(0, path.rfind('/') + 1);
        resolved.path =
            RemoveDotSegments((reference.starts_with('/') ? "" : folder) + std::string(reference));
    }
    return resolved;
}

std::string Url::ToString() const {
    return scheme + ":" + (authority ? "//" + *authority : "") + path + (query ? "?" + *query : "") +
           (fragment ? "#" + *fragment : "");
}

std::string EscapeUrlText(std::string_view text) {
    return Escape(text, "-._~");
}

std::string EscapeIllegalUrlCharacters(std::string_view url) {
    // "%" is kept so that existing escapes are not escaped twice.
    return Escape(url, "-._~:/?#[]@!$&'()*+,;=%");
}

bool IsSafeToOpen(std::string_view link) {
    // A link that parses is not empty, so `front` below has a character to read.
    const auto url = Url::Parse(link);
    // With a blank in front, the system would take it for a file's name.
    return url && IsLetter(link.front()) && url->scheme != "file" && url->scheme != "javascript" &&
           url->scheme != "data";
}

std::string UnescapeUrlText(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // The size test must precede `from_chars`, which would otherwise read past the view. Both
        // digits must be consumed, so "%4G" stays as it is.
        const bool escaped = text[at] == '%' && at + 2 < text.size() &&
                             std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        plain += escaped ? static_cast<char>(byte) : text[at];
        if (escaped) at += 2;
    }
    return plain;
}

}  // namespace engine
