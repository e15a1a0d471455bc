/*
 * Reads a GIF's bytes in order and expands one image's LZW codes into colour indices. For each
 * image, Begin comes first, then Next until it returns nothing or the caller has enough, then
 * Finish, which leaves the reader at the next block.
 */
#include "framework/cross_promo/codecs/gif_lzw.h"

#include <algorithm>
#include <numeric>

#include "base/error.h"

namespace Quorvel::CrossPromo::Codecs {
namespace {

constexpr int MaxCodeWidth = 12;
constexpr std::size_t MaxEntries = 1 << MaxCodeWidth;

}  // namespace

std::string_view GifReader::ReadBytes(std::size_t count) {
    // Compares with what is left, because adding count to pointer could overflow.
    if (count > bytes.size() - pointer) throw base::FormatException("Unexpected end of data");
    pointer += count;
    return std::string_view(bytes).substr(pointer - count, count);
}

int GifReader::ReadUInt16() {
    // Two statements fix the order of the reads, which a single expression would not. Bytes 0x34,
    // 0x12 give 0x1234.
    const int low = ReadByte();
    return low | ReadByte() << 8;
}

void GifReader::SkipSubBlocks() {
    while (!ReadSubBlock().empty()) {
    }
}

void GifLzw::Begin(GifReader& input) {
    // Codes start one bit wider than this, so 11 is the most that fits in 12 bits.
    minimumCodeSize = std::min(input.ReadByte(), MaxCodeWidth - 1);
    subBlock = {};
    isDataEnded = false;
    bits = bitCount = 0;

    // Each colour is its own string. The clear and end codes hold a place, and are never looked up.
    strings.resize((1 << minimumCodeSize) + 2);
    std::iota(strings.begin(), strings.end(), 0);
    table.clear();
    for (std::size_t code = 0; code < strings.size(); ++code) table.push_back({code, 1});
    ResetTable();
}

void GifLzw::ResetTable() {
    // Only learned entries are cut off. With a minimum size of 2, codes 0 to 3 are colours, 4
    // clears, 5 ends, and 6 is the first to be learned.
    table.resize((1 << minimumCodeSize) + 2);
    strings.resize(table.size());
    codeWidth = minimumCodeSize + 1;
    previous.reset();
}

ColorIndices GifLzw::Next(GifReader& input) {
    const std::size_t clearCode = 1 << minimumCodeSize;
    for (auto code = ReadCode(input); code && code != clearCode + 1; code = ReadCode(input)) {
        const bool isKnown = *code < table.size();
        if (code == clearCode) {
            ResetTable();
        } else if (isKnown || previous) {
            // A full table knows every code, so an unknown one always gets its entry here.
            if (previous && table.size() < MaxEntries) {
                // An unknown code stands for the previous string plus its own first index. After
                // code 1, an unknown 6 gives 1, 1.
                table.push_back(Extend(*previous, strings[(isKnown ? table[*code] : *previous).start]));
                // Once code 7 is stored the table holds 8 entries, so the next code is read with 4
                // bits instead of 3.
                if (table.size() >= 1u << codeWidth && codeWidth < MaxCodeWidth) ++codeWidth;
            }
            previous = isKnown ? table[*code] : table.back();
            return ColorIndices(strings).subspan(previous->start, previous->length);
        }
    }
    return {};
}

GifLzw::Entry GifLzw::Extend(Entry prefix, std::uint16_t last) {
    const Entry entry{strings.size(), prefix.length + 1};
    // Fills all new places with the last index, then the prefix overwrites all but the final one.
    // Iterators are taken afterwards, since resizing may move the storage.
    strings.resize(entry.start + entry.length, last);
    std::copy_n(strings.begin() + prefix.start, prefix.length, strings.begin() + entry.start);
    return entry;
}

std::optional<std::size_t> GifLzw::ReadCode(GifReader& input) {
    while (bitCount < codeWidth) {
        if (subBlock.empty()) subBlock = input.ReadSubBlock();
        isDataEnded = subBlock.empty();
        if (isDataEnded) return std::nullopt;
        // Codes are packed from the lowest bit up. At a width of 3, byte 0x8C gives 4, then 1, and
        // leaves two bits for the next code.
        bits |= static_cast<unsigned char>(subBlock.front()) << bitCount;
        bitCount += 8;
        subBlock.remove_prefix(1);
    }
    const std::size_t code = bits & ((1u << codeWidth) - 1);
    bits >>= codeWidth;
    bitCount -= codeWidth;
    return code;
}

void GifLzw::Finish(GifReader& input) const {
    // When the data has ended, its empty closing block is already consumed, and skipping again
    // would swallow the blocks that follow.
    if (!isDataEnded) input.SkipSubBlocks();
}

}  // namespace Quorvel::CrossPromo::Codecs
