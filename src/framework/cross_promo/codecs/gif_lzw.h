#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quorvel::CrossPromo::Codecs {

using ColorIndices = std::span<const std::uint16_t>;

/// Walks through a GIF file. Reading past its end throws `FormatException`.
class GifReader {
public:
    explicit GifReader(std::string bytes) : bytes(std::move(bytes)) {}

    std::size_t Size() const { return bytes.size(); }
    bool IsAtStart() const { return pointer == 0; }

    std::string_view ReadBytes(std::size_t count);
    int ReadByte() { return static_cast<unsigned char>(ReadBytes(1)[0]); }
    int ReadUInt16();
    /// Empty at the end of a block's data.
    std::string_view ReadSubBlock() { return ReadBytes(ReadByte()); }
    void SkipSubBlocks();

private:
    std::string bytes;
    std::size_t pointer = 0;
};

/// Expands one image's codes into colour indices. The table's strings lie side by side, so that a code gives
/// its whole string without a walk along prefixes; their storage is kept from image to image.
class GifLzw {
public:
    void Begin(GifReader& input);
    /// The next code's string, valid until the next call; empty at the end of the image.
    ColorIndices Next(GifReader& input);
    /// Skips whatever is left of the image.
    void Finish(GifReader& input) const;

private:
    struct Entry {
        std::size_t start;
        std::size_t length;
    };

    std::optional<std::size_t> ReadCode(GifReader& input);
    void ResetTable();
    Entry Extend(Entry prefix, std::uint16_t last);

    std::vector<Entry> table;
    std::vector<std::uint16_t> strings;
    std::optional<Entry> previous;
    int minimumCodeSize = 0;
    int codeWidth = 0;

    std::string_view subBlock;
    bool isDataEnded = false;
    std::uint32_t bits = 0;
    int bitCount = 0;
};

}  // namespace Quorvel::CrossPromo::Codecs
