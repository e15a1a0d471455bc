#include <cstdlib>

#include "base/error.h"
#include "base/format.h"
#include "base/utf8.h"
#include "framework/foundation/assets/cache.h"
#include "framework/foundation/web/file_download_request.h"

namespace Quorvel::Assets::AssetsUtility {
namespace {

std::string_view WithoutLeadingSlashes(std::string_view path) {
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

/// Cached files are found by this number, so it must never change.
std::int32_t HashOf(std::string_view url) {
    std::uint32_t accumulators[] = {5381, 5381};
    const std::u16string units = base::ToUtf16(url);
    for (std::size_t index = 0; index < units.size() && units[index] != 0; ++index) {
        std::uint32_t& accumulator = accumulators[index % 2];
        accumulator = accumulator * 33 ^ units[index];
    }
    const auto hash = static_cast<std::int32_t>(accumulators[0] + accumulators[1] * 1566083941);
    return hash == INT32_MIN ? hash : std::abs(hash);
}

}  // namespace

std::string CombineUri(std::string_view server, std::string_view relative) {
    if (server.empty()) throw base::ArgumentException("Server url cannot be empty.");
    return base::Format("{0}/{1}", server.substr(0, server.find_last_not_of('/') + 1),
                        WithoutLeadingSlashes(relative));
}

std::string GetFilePathInCache(std::string_view path) {
    return base::Format("{0}/{1}", ResourcesFolder, WithoutLeadingSlashes(path));
}

std::string GetVariantCachePath(const std::string& resource, const std::string& variant) {
    return GetFilePathInCache(variant.empty() ? resource : resource + '/' + variant);
}

std::string GetTemporaryBasePathForUrl(std::string_view url) {
    const std::string name = Web::FileNameOfUrl(url);
    return base::Format("{0}/{1}_{2}", TemporaryFolder, name.substr(0, name.rfind('.')), HashOf(url));
}

std::string GetTemporaryCachePathForUrl(std::string_view url) {
    const std::string basePath = GetTemporaryBasePathForUrl(url);
    return basePath + Cache::LoadFileMeta(basePath).value_or(AssetMetadata()).fileExtension;
}

}  // namespace Quorvel::Assets::AssetsUtility
