#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An absolute address in its parts, still escaped.
struct Url {
    std::string scheme;                    ///< Lower case.
    std::optional<std::string> authority;  ///< Host and port; absent in "mailto:".
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    /// Nothing without a scheme, or with a control character.
    static std::optional<Url> Parse(std::string_view text);
    static Url FromFilePath(std::string_view path);

    /// Lower case, without user and port.
    std::string Host() const;
    /// The address that a link or a redirect on this page means.
    std::optional<Url> Resolve(std::string_view reference) const;
    std::string ToString() const;
};

/// Percent-escapes all but the unreserved characters of RFC 3986.
std::string EscapeUrlText(std::string_view text);
std::string UnescapeUrlText(std::string_view text);
/// Percent-escapes only what no address may hold, such as blanks, and leaves a valid one as it is.
std::string EscapeIllegalUrlCharacters(std::string_view url);

/// Whether a link from outside may be handed to the system: it is absolute, and names neither a local file
/// nor content of its own to run. The schemes of apps are allowed.
bool IsSafeToOpen(std::string_view link);

}  // namespace engine
