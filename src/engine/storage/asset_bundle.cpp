/*
 * Packs named sets of files into one byte string and reads them back, keeping a register of the
 * bundles in use. `Load` checks the signature, takes chunks off the front one by one, and
 * registers the bundle only once every file has been read.
 */
#include "engine/storage/asset_bundle.h"

#include <optional>

#include "base/numbers.h"
#include "base/runtime.h"

// A bundle is a signature and then chunks, each its length in decimal, a colon and its bytes: the bundle's
// name, the number of files, and each file's path and content.
namespace engine {
namespace {

constexpr std::string_view Signature = "forecourt-bundle-1\n";

struct LoadedBundles {
    // Weak, so the register does not keep a bundle loaded.
    std::map<std::string, std::weak_ptr<AssetBundle>> byName;
};

std::string Chunk(const std::string& bytes) {
    // The bytes `a:b` become `3:a:b`; content may hold colons, as the reader goes by the length.
    return std::to_string(bytes.size()) + ':' + bytes;
}

std::optional<std::string> TakeChunk(std::string_view& bytes) {
    const std::size_t colon = bytes.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto length = base::ParseInt64(bytes.substr(0, colon));
    // The prefix goes first, so the length is compared with what follows the colon. From
    // `3:abcdef` the chunk is `abc`, and `def` stays in the view.
    bytes.remove_prefix(colon + 1);
    if (!length || *length < 0 || *length > std::ssize(bytes)) return std::nullopt;
    std::string chunk(bytes.substr(0, *length));
    bytes.remove_prefix(*length);
    return chunk;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Load(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) return nullptr;
    bytes.remove_prefix(Signature.size());
    const auto name = TakeChunk(bytes);
    const auto count = base::ParseInt(TakeChunk(bytes).value_or(""));
    if (!name || !count || FindLoaded(*name)) return nullptr;

    auto bundle = std::make_shared<AssetBundle>(*name);
    for (int index = 0; index < *count; ++index) {
        auto path = TakeChunk(bytes);
        auto content = TakeChunk(bytes);
        if (!path || !content) return nullptr;
        bundle->files[std::move(*path)] = std::move(*content);
    }
    // Replaces the expired entry that an earlier bundle of this name may have left.
    base::Static<LoadedBundles>().byName[*name] = bundle;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(const std::string& name) {
    const auto& loaded = base::Static<LoadedBundles>().byName;
    const auto found = loaded.find(name);
    // `lock` gives null once the last holder has let go, which frees the name for loading again.
    return found == loaded.end() ? nullptr : found->second.lock();
}

std::string AssetBundle::Pack() const {
    std::string bytes = std::string(Signature) + Chunk(name) + Chunk(std::to_string(files.size()));
    // The map is sorted by path, so equal names and files give equal bytes.
    for (const auto& [path, content] : files) bytes += Chunk(path) + Chunk(content);
    return bytes;
}

}  // namespace engine
