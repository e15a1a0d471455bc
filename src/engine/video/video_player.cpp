/*
 * Keeps a clip's clock and decodes pictures until the current one lasts beyond it. `VideoPlayer`
 * feeds unscaled frame time to a `VideoPlayback`, whose stream comes from the decoder set
 * beforehand.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "base/log.h"
#include "base/runtime.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int MaxFramesPerAdvance = 8;

struct ChosenDecoder {
    VideoDecoder open;
};

}  // namespace

void SetVideoDecoder(VideoDecoder decoder) {
    base::Static<ChosenDecoder>().open = std::move(decoder);
}

std::optional<VideoPlayback> VideoPlayback::Open(const std::string& path) {
    const VideoDecoder& open = base::Static<ChosenDecoder>().open;
    auto stream = open ? open(path) : nullptr;
    if (!stream) return std::nullopt;
    return VideoPlayback(std::move(stream));
}

void VideoPlayback::Advance(double seconds, Texture& target) {
    position += seconds;
    int decoded = 0;
    while (!hasEnded && HasReached(position, frameEnd) && decoded < MaxFramesPerAdvance) {
        const auto end = stream->DecodeFrame();
        hasEnded = !end;
        if (hasEnded) break;
        frameEnd = *end;
        ++decoded;
    }
    // Drops time that the frame limit left undecoded: at 30 pictures a second, a stall of 1 second
    // moves the clip by 8/30.
    position = std::min(position, frameEnd);
    // Pictures passed over on the way are decoded but not copied.
    if (decoded > 0) stream->CopyFrame(target.EditPixels());
}

void VideoPlayer::Play(std::string file) {
    path = std::move(file);
    playback = VideoPlayback::Open(path);
    if (!playback) return base::LogWarning("The video {0} cannot be played.", path);
    // Shows the first picture at once, without waiting for a frame.
    if (target) playback->Advance(0, *target);
}

void VideoPlayer::OnFrame() {
    if (!playback || !target) return;
    playback->Advance(Time().unscaledDelta, *target);
    if (!playback->HasEnded()) return;
    isLooping ? Play(path) : Stop();
    // Comes last, as a handler may have destroyed this player.
    ClipEnded.Raise();
}

}  // namespace engine
