#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/video/video_stream.h"

namespace engine {

class Texture;

/// One run through a video file, for a caller that keeps the time itself.
class VideoPlayback {
public:
    /// Nothing when the file cannot be played.
    static std::optional<VideoPlayback> Open(const std::string& path);

    double Duration() const { return stream->Duration(); }
    double Position() const { return position; }
    bool HasEnded() const { return hasEnded; }
    /// Moves on, and draws the picture that is then due, if it is a new one. After a stall the clip falls
    /// behind instead of decoding all that it missed.
    void Advance(double seconds, Texture& target);

private:
    explicit VideoPlayback(std::unique_ptr<IVideoStream> stream) : stream(std::move(stream)) {}

    std::unique_ptr<IVideoStream> stream;
    double position = 0;
    double frameEnd = 0;
    bool hasEnded = false;
};

/// Plays a local video file into a texture, in real time and without sound.
class VideoPlayer final : public Component {
public:
    std::shared_ptr<Texture> target;
    bool isLooping = false;
    /// Also at each loop. A handler may play another file or destroy the player.
    base::Event<> ClipEnded;

    /// Starts from the beginning, also when that file plays already. One that cannot be played gives a
    /// warning, and never ends.
    void Play(std::string path);
    void Stop() { playback.reset(); }
    bool IsPlaying() const { return playback.has_value(); }

private:
    void OnFrame() override;

    std::string path;
    std::optional<VideoPlayback> playback;
};

}  // namespace engine
