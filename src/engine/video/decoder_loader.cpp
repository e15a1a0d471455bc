#include <filesystem>

#include <dlfcn.h>

#include "base/log.h"
#include "engine/video/decoder_module.h"
#include "engine/video/video_stream.h"

namespace engine {
namespace {

/// Relative to the program's folder: the module is installed under the same prefix as the program and its
/// assets, and the build tree has the same shape.
constexpr const char* ModulePath = "../lib/forecourt/video_decoder.so";

/// Null, with a warning, when the module is missing or damaged.
DecoderEntry LoadDecoder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string module = (program.parent_path() / ModulePath).lexically_normal();
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, DecoderEntryName) : nullptr;
    if (!entry) base::LogWarning("No video can be played: {0}", dlerror());
    return reinterpret_cast<DecoderEntry>(entry);
}

}  // namespace

// The codec libraries add a good part to every start of the program, and most runs play no video before
// the player has been at it for a while, so they are loaded when the first file is opened. The library
// stays loaded for the rest of the process, and the answer is kept for it alike.
std::unique_ptr<IVideoStream> OpenVideoFile(const std::string& path) {
    static const DecoderEntry open = LoadDecoder();
    return std::unique_ptr<IVideoStream>(open ? open(path.c_str()) : nullptr);
}

}  // namespace engine
