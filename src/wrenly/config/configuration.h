#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"

namespace wrenly {

BOOST_DEFINE_ENUM_CLASS(ContentType, Unknown, Image, Gif, Video)

/// One network that may serve one type of ad.
struct AdsNetworkInfo {
    int Id = 0;
    int TypeId = 0;
    std::string NetworkName;
    std::string TypeName;
    double Weight = 0;
};

/// One of the studio's content files.
struct ContentEntry {
    std::string Name;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    std::int64_t ValidTo = 0;  ///< Unix seconds; 0 never expires.
    int Limit = 0;
    std::string Url;
    std::int64_t MetaTimestamp = 0;
    std::int64_t FileTimestamp = 0;
};

struct MetadataEntry {
    std::string Key;
    std::string Value;
};

/// What the studio's server says of this application.
struct Configuration {
    std::optional<std::string> ApplicationKey;
    std::int64_t ConfigurationTimestamp = 0;
    std::int64_t AdsNetworksTimestamp = 0;
    std::int64_t ContentTimestamp = 0;
    std::int64_t MetadataTimestamp = 0;
    std::vector<AdsNetworkInfo> AdsNetworks;
    std::vector<ContentEntry> Content;
    std::optional<std::vector<MetadataEntry>> Metadata;  ///< Absent unless the whole text was parsed.
};

}  // namespace wrenly
