/*
 * Turns the server's JSON into a Configuration in three steps: timestamps, ad networks, then
 * content with metadata. The field readers signal a bad value by throwing, and Attempt turns that
 * into a log line and false. The first step that fails ends the parse and leaves what was read
 * before it in place. Metadata is assigned last, so its presence shows that the end of the text
 * was reached.
 */
#include "wrenly/config/configuration_parser.h"

#include "base/numbers.h"
#include "engine/storage/resources.h"
#include "wrenly/utils/logger.h"

namespace wrenly::ConfigurationParser {
namespace {

using engine::JsonField;

std::string Text(const JsonField& object, const char* key) {
    return object.Has(key) ? object[key].AsText() : "";
}

std::vector<JsonField> List(const JsonField& object, const char* key) {
    return object.Has(key) ? object[key].Items() : std::vector<JsonField>();
}

/// The server sends its numbers as text.
template <class T>
T Number(const JsonField& object, const char* key, std::optional<T> (*parse)(std::string_view)) {
    if (const auto number = parse(object[key].AsText())) return *number;
    // Fail throws, so no path leaves this function without a value.
    object[key].Fail("is not a number in range");
}

// A missing key gives 0, but a key with a bad value still fails, so the default does not hide
// broken numbers.
template <class T>
T OptionalNumber(const JsonField& object, const char* key, std::optional<T> (*parse)(std::string_view)) {
    return object.Has(key) ? Number(object, key, parse) : 0;
}

// The match is exact: "Video" or an absent type becomes Unknown.
ContentType ParseContentType(std::string_view text) {
    if (text == "image") return ContentType::Image;
    if (text == "gif") return ContentType::Gif;
    return text == "video" ? ContentType::Video : ContentType::Unknown;
}

// Catches AssetError alone; other exceptions pass through. Whatever `read` stored before the throw
// stays.
template <class Read>
bool Attempt(std::string_view complaint, Read read) {
    try {
        read();
        return true;
    } catch (const engine::AssetError& error) {
        Logger::Error(complaint, error.Message());
        return false;
    }
}

void ReadTimestamps(const JsonField& json, Configuration& configuration) {
    if (json.Has("app_id")) configuration.ApplicationKey = json["app_id"].AsText();
    configuration.ConfigurationTimestamp = Number(json, "config_ts", base::ParseInt64);
    configuration.AdsNetworksTimestamp = Number(json, "adn_ts", base::ParseInt64);
    configuration.ContentTimestamp = Number(json, "cdn_ts", base::ParseInt64);
    configuration.MetadataTimestamp = Number(json, "meta_ts", base::ParseInt64);
}

// The braces fill AdsNetworkInfo by position, so their order must follow the struct; swapping the
// two ids would still compile. One bad number ends the loop and the whole parse.
void ReadNetworks(const JsonField& json, Configuration& configuration) {
    for (const JsonField& network : List(json, "networks")) {
        configuration.AdsNetworks.push_back({Number(network, "network_id", base::ParseInt),
                                             Number(network, "type_id", base::ParseInt),
                                             Text(network, "network_iid"), Text(network, "type_iid"),
                                             Number(network, "weight", base::ParseDouble)});
    }
}

// Fills the entry in place, so a throw leaves the later fields at their defaults. If "limit" is
// "x", the name, type, file, url and validto are kept, while Limit and both timestamps stay 0.
void ReadContentEntry(const JsonField& object, ContentEntry& entry) {
    entry.Name = Text(object, "name");
    entry.Type = ParseContentType(Text(object, "type"));
    entry.FilePath = Text(object, "file");
    entry.Url = Text(object, "url");
    entry.ValidTo = OptionalNumber(object, "validto", base::ParseInt64);
    entry.Limit = OptionalNumber(object, "limit", base::ParseInt);
    entry.MetaTimestamp = OptionalNumber(object, "metats", base::ParseInt64);
    entry.FileTimestamp = OptionalNumber(object, "filets", base::ParseInt64);
}

constexpr std::string_view ContentComplaint = "content parse error: {0}";

void ReadContentAndMetadata(const JsonField& json, Configuration& configuration) {
    for (const JsonField& object : List(json, "content")) {
        // Each entry has its own Attempt, so a bad number costs the rest of that entry and the
        // loop goes on.
        Attempt(ContentComplaint, [&] { ReadContentEntry(object, configuration.Content.emplace_back()); });
    }
    std::vector<MetadataEntry> metadata;
    for (const JsonField& pair : List(json, "meta"))
        metadata.push_back({Text(pair, "key"), Text(pair, "value")});
    configuration.Metadata = std::move(metadata);
}

}  // namespace

bool Parse(const JsonField& json, Configuration& configuration) {
    // Clears the old values first, so that nothing of an earlier configuration shows through after
    // a failure.
    configuration = {};
    return Attempt("timestamps parser error: {0}", [&] { ReadTimestamps(json, configuration); }) &&
           Attempt("ads network parser error: {0}", [&] { ReadNetworks(json, configuration); }) &&
           Attempt(ContentComplaint, [&] { ReadContentAndMetadata(json, configuration); });
}

}  // namespace wrenly::ConfigurationParser
