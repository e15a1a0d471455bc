#include <cstdlib>

#include "base/error.h"
#include "wrenly/content/content_asset.h"

// Whatever the reader accepts must be what the writer gives for it.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view bytes(data, size);
    try {
        if (const auto assets = wrenly::ReadAssets(bytes); assets && wrenly::WriteAssets(*assets) != bytes)
            std::abort();
    } catch (const base::FormatException&) {
    }
    return 0;
}
