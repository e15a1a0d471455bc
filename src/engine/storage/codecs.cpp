/*
 * Hashes bytes to MD5 text, and packs and unpacks gzip data in memory. Both gzip functions set up
 * a zlib stream and leave the loop and the clean-up to `Pump`, which differs only in the step, end
 * and flush it is given.
 */
#include "engine/storage/codecs.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include "base/error.h"
#include "base/format.h"

namespace engine {
namespace {

/// Tells zlib to use the gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;

/// Runs `input` through `step` and ends the stream; false when it did not reach its proper end.
bool Pump(z_stream& stream, int (*step)(z_stream*, int), int (*end)(z_stream*), int flush,
          std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    int status = Z_OK;
    // zlib returns `Z_OK` while there is more to do. Input cut short ends the loop with another
    // status than `Z_STREAM_END`, so the result is false.
    while (status == Z_OK) {
        Bytef buffer[1 << 14];
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = step(&stream, flush);
        // `next_out` now points past the last byte written, so a partly filled buffer adds only
        // its used part.
        output.append(buffer, stream.next_out);
    }
    end(&stream);
    return status == Z_STREAM_END;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) {
        throw base::NotSupportedException("MD5 is not available.");
    }
    std::string hex;
    for (const unsigned char byte : digest) hex += base::ToText(byte, "x2");
    return hex;
}

std::string Gzip(std::string_view bytes) {
    // Zeroed fields make zlib use its own allocator.
    z_stream stream{};
    std::string packed;
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MAX_MEM_LEVEL,
                 Z_DEFAULT_STRATEGY);
    if (!Pump(stream, deflate, deflateEnd, Z_FINISH, bytes, packed)) throw base::Error("Compression failed.");
    return packed;
}

std::string Gunzip(std::string_view bytes) {
    z_stream stream{};
    std::string unpacked;
    // These window bits accept the gzip wrapper alone, so a bare zlib stream counts as damaged.
    inflateInit2(&stream, GzipWindowBits);
    if (!Pump(stream, inflate, inflateEnd, Z_NO_FLUSH, bytes, unpacked))
        throw base::FormatException("Damaged gzip data.");
    return unpacked;
}

}  // namespace engine
