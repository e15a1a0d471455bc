#pragma once

#include <span>
#include <string_view>

#include "wrenly/config/configuration.h"

namespace wrenly {

/// A cached content file with what its entry said when it was stored.
struct ContentAsset {
    ContentAsset() = default;
    ContentAsset(const ContentEntry& entry, std::string bytes);
    bool operator==(const ContentAsset&) const = default;

    std::string Id;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    std::string Bytes;  ///< Empty for a video, which is never downloaded.
    std::int64_t FileTimestamp = 0;
    std::int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    int ShowLimit = 0;
    std::int64_t ValidTo = 0;
};

/// The content file: a signature, a count, and each asset's fields in order. Numbers, and the length before
/// each text, are eight bytes with the lowest first.
std::string WriteAssets(std::span<const ContentAsset> assets);
/// Nothing for a file of another kind; throws `FormatException` for a cut or garbled one.
std::optional<std::vector<ContentAsset>> ReadAssets(std::string_view bytes);

}  // namespace wrenly
