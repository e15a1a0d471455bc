#pragma once

namespace engine {

class IVideoStream;

/// The one function of the module that holds the video decoder, found under `DecoderEntryName`. It gives
/// a stream that the caller owns, or null for a file that cannot be played.
using DecoderEntry = IVideoStream* (*)(const char* path);
inline constexpr const char* DecoderEntryName = "forecourt_open_video_file";

}  // namespace engine
