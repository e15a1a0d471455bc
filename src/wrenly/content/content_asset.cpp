/*
 * Converts content assets to and from the bytes of the cache file. ForEachField sets the order of
 * the fields in one place, and both Writer and Reader are led through an asset by it, so the two
 * directions agree. WriteAssets puts the signature and the count in front; ReadAssets checks the
 * signature, reads that many assets and insists that nothing is left over.
 */
#include "wrenly/content/content_asset.h"

#include <utility>

#include "base/error.h"

namespace wrenly {
namespace {

constexpr std::string_view Signature = "WRENLY1\n";
constexpr int NumberBytes = 8;

// This order is the file format. After a change to it, files already stored would be misread or
// refused as garbled unless Signature changes too.
void ForEachField(auto& asset, auto& visit) {
    visit(asset.Id);
    visit(asset.Type);
    visit(asset.FilePath);
    visit(asset.Bytes);
    visit(asset.FileTimestamp);
    visit(asset.MetaTimestamp);
    visit(asset.TargetUrl);
    visit(asset.ShowLimit);
    visit(asset.ValidTo);
}

struct Writer {
    // Goes through an unsigned 64-bit value, so 258 is written as 2, 1 and six zeros, and -1 as
    // eight bytes of 255.
    void operator()(auto number) {
        for (int i = 0; i < NumberBytes; ++i)
            bytes += static_cast<char>(static_cast<std::uint64_t>(number) >> 8 * i);
    }

    void operator()(const std::string& text) {
        (*this)(text.size());
        bytes += text;
    }

    std::string bytes{Signature};
};

struct Reader {
    // Checks the size before cutting. A negative length arrives here as a huge unsigned count and
    // is refused in the same way.
    std::string_view Take(std::uint64_t count) {
        if (count > rest.size()) throw base::FormatException("The file ends too early.");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    std::int64_t Number() {
        const std::string_view bytes = Take(NumberBytes);
        std::uint64_t number = 0;
        // The cast to unsigned char keeps a byte such as 200 from turning negative and setting the
        // higher bits.
        for (int i = 0; i < NumberBytes; ++i)
            number |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
        return static_cast<std::int64_t>(number);
    }

    void operator()(std::int64_t& number) { number = Number(); }
    void operator()(std::string& text) { text = Take(Number()); }

    void operator()(int& number) {
        const std::int64_t wide = Number();
        if (!std::in_range<int>(wide)) throw base::FormatException("A number is out of range.");
        number = static_cast<int>(wide);
    }

    void operator()(ContentType& type) {
        const std::int64_t number = Number();
        // Video has to stay the last type, or this bound must move with it.
        if (number < 0 || number > static_cast<int>(ContentType::Video))
            throw base::FormatException("Unknown content type.");
        type = static_cast<ContentType>(number);
    }

    std::string_view rest;
};

}  // namespace

ContentAsset::ContentAsset(const ContentEntry& entry, std::string bytes)
    : Id(entry.Name),
      Type(entry.Type),
      FilePath(entry.FilePath),
      Bytes(std::move(bytes)),
      FileTimestamp(entry.FileTimestamp),
      MetaTimestamp(entry.MetaTimestamp),
      TargetUrl(entry.Url),
      ShowLimit(entry.Limit),
      ValidTo(entry.ValidTo) {}

std::string WriteAssets(std::span<const ContentAsset> assets) {
    Writer writer;
    writer(assets.size());
    for (const ContentAsset& asset : assets) ForEachField(asset, writer);
    return std::move(writer.bytes);
}

std::optional<std::vector<ContentAsset>> ReadAssets(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) return std::nullopt;
    Reader reader{bytes.substr(Signature.size())};
    std::vector<ContentAsset> assets;
    // A garbled count cannot run on: an asset takes at least nine times 8 bytes, so Take throws
    // once the input is used up.
    for (auto left = static_cast<std::uint64_t>(reader.Number()); left > 0; --left)
        ForEachField(assets.emplace_back(), reader);
    if (!reader.rest.empty()) throw base::FormatException("The file goes on after its last asset.");
    return assets;
}

}  // namespace wrenly
