/*
 * Reads a downloaded HTML page into a Page by plain text search, without a real parser. Load
 * checks where the file lies, fills in the replacements and then collects the body's card, the
 * media file and the games. Tags cuts out the attribute text of a tag and Attribute picks one
 * value from it. The cuts are views into the HTML string, which must therefore stay alive and
 * unchanged while they are in use.
 */
#include "standins/web_view/page.h"

#include <algorithm>
#include <filesystem>

#include "base/runtime.h"
#include "base/text.h"
#include "base/utf8.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileScheme = "file://";

/// What follows the name in each such opening tag.
std::vector<std::string_view> Tags(std::string_view html, const std::string& name) {
    // The space at the end keeps "<li " from matching "<link", and also leaves out tags without
    // attributes.
    const std::string opening = "<" + name + " ";
    std::vector<std::string_view> tags;
    for (auto start = html.find(opening); start != html.npos; start = html.find(opening)) {
        // Stops right after the name, so the space stays in the cut: `<li data-app="x">` gives `
        // data-app="x"`. Attribute needs that space to find the first attribute.
        html.remove_prefix(start + 1 + name.size());
        // Without a closing bracket the cut takes the rest of the page, and the loop ends on an
        // empty view.
        tags.push_back(html.substr(0, html.find('>')));
        html.remove_prefix(tags.back().size());
    }
    return tags;
}

std::string Attribute(std::string_view tag, const std::string& name) {
    // The leading space keeps "src" from matching inside "data-src".
    const std::string opening = " " + name + "=\"";
    const auto start = tag.find(opening);
    if (start == tag.npos) return "";
    tag.remove_prefix(start + opening.size());
    return base::ReplaceAll(tag.substr(0, tag.find('"')), "&amp;", "&");
}

std::vector<std::string> ListOf(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (const std::string& item : base::Split(text, separator)) {
        // Drops blank entries, so "a, b,," gives "a" and "b".
        if (!base::Trim(item).empty()) items.emplace_back(base::Trim(item));
    }
    return items;
}

PageCard CardOf(std::string_view tag) {
    const std::string iconText = Attribute(tag, "data-icon");
    // A view into `iconText`, which has to be a named variable to outlive it. No icon gives 0, and
    // a colour that cannot be parsed gives gray.
    std::string_view icon = iconText;
    return {Attribute(tag, "data-title"), Attribute(tag, "data-description"),
            icon.empty() ? 0 : base::TakeCodePoint(icon),
            engine::Color::Parse(Attribute(tag, "data-color")).value_or(engine::colors::Gray)};
}

std::vector<PageApp> AppsOf(std::string_view html) {
    const auto lists = Tags(html, "ul");
    // Only the first list's attribute counts. With "a, b" hidden, items a, b and c leave just c.
    const auto hidden = ListOf(lists.empty() ? "" : Attribute(lists.front(), "data-hidden"), ',');
    std::vector<PageApp> apps;
    for (const std::string_view tag : Tags(html, "li")) {
        PageApp app{CardOf(tag), Attribute(tag, "data-app"), ListOf(Attribute(tag, "data-click"), ' '),
                    ListOf(Attribute(tag, "data-impression"), ' ')};
        if (!app.id.empty() && std::ranges::count(hidden, app.id) == 0) apps.push_back(std::move(app));
    }
    return apps;
}

// Resolves symbolic links and ".." on both sides before comparing. The empty component adds a
// closing separator, so /data/ads does not take in /data/ads2/x. A folder that cannot be resolved
// becomes an empty path, a prefix of everything, which is why the error is tested last.
bool IsFileUnder(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(file, error) &&
           fs::canonical(file, error).string().starts_with((fs::canonical(folder, error) / "").string()) &&
           !error;
}

/// The server writes the page, so it may name only what was downloaded along with it.
std::string MediaOf(std::string_view html, const fs::path& folder) {
    // Videos are tried first, so an image is used only when no video names a usable file.
    for (const char* name : {"video", "img"}) {
        for (const std::string_view tag : Tags(html, name)) {
            const std::string source = Attribute(tag, "src");
            if (!source.starts_with(FileScheme)) continue;
            // Banners give the path as it is, the other units escaped.
            const std::string path = source.substr(FileScheme.size());
            // The literal path goes first, so a file whose name really contains a percent sign is
            // still found.
            for (const std::string& candidate : {path, engine::UnescapeUrlText(path)}) {
                if (IsFileUnder(candidate, folder)) return candidate;
            }
        }
    }
    return "";
}

}  // namespace

std::optional<Page> Page::Load(const std::string& path, const std::string& replacements) try {
    if (!IsFileUnder(path, base::Folders().data) && !IsFileUnder(path, base::Folders().cache))
        return std::nullopt;
    std::string html = engine::ReadFile(path).value_or("");
    // Runs before the tags are read, so a value may land inside an attribute. Replacements go one
    // after another: a later one also acts on text that an earlier one put in.
    for (const auto& [text, value] : engine::JsonField::Parse(replacements, "replacements").Members())
        html = base::ReplaceAll(html, text, value.AsText());
    if (!base::Contains(html, "<body")) return std::nullopt;
    const auto bodies = Tags(html, "body");
    // A bare `<body>` passes the test above but yields no tag, and then the card is blank and
    // gray. Media must lie in or below the page's own folder.
    return Page{CardOf(bodies.empty() ? "" : bodies.front()), MediaOf(html, fs::path(path).parent_path()),
                AppsOf(html)};
} catch (const base::Error&) {
    return std::nullopt;
}

}  // namespace standins
