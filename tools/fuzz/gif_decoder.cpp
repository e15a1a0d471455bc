/*
 * Decodes the input image by image until none is left, and aborts if an image's data does not
 * match its width times height; a format error is accepted.
 */
#include "framework/cross_promo/codecs/gif_decoder.h"

#include <cstdlib>

#include "base/error.h"

// Any bytes give whole canvases, or a format error.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Quorvel::CrossPromo::Codecs::GifDecoder decoder({data, size});
    try {
        while (const auto image = decoder.NextImage()) {
            if (std::ssize(image->rawImage) != image->width * image->height) std::abort();
        }
    } catch (const base::FormatException&) {
    }
    return 0;
}
