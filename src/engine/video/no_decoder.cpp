/*
 * Answers every path with null, as for a file that cannot be played.
 */
#include "engine/video/video_stream.h"

namespace engine {

std::unique_ptr<IVideoStream> OpenVideoFile(const std::string&) {
    return nullptr;
}

}  // namespace engine
