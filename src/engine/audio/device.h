#pragma once

#include <memory>
#include <vector>

namespace engine {

struct AudioClip;

namespace audio {

/// Sends the sources' sound to the machine's speakers from now on. Until it is called, and when it finds no
/// device and returns false, they play in silence.
bool OpenDevice();

constexpr int RecordingRate = 44'100;

/// Sends the sources' sound to `Record` instead.
bool OpenRecorder();
/// Mixes the next `count` mono samples of an open recorder.
std::vector<float> Record(int count);

struct Output;

/// One channel of the open device.
class Voice {
public:
    /// Null when no device is open.
    static std::unique_ptr<Voice> Create();
    ~Voice();

    /// Stops, and takes the clip from its start.
    void Load(const std::shared_ptr<const AudioClip>& clip);
    void SetRunning(bool value);
    void Configure(float pitch, float volume, bool loop);

private:
    Voice(std::shared_ptr<Output> output, unsigned source) : output(std::move(output)), source(source) {}

    std::shared_ptr<Output> output;
    unsigned source;
    bool running = false;
};

}  // namespace audio
}  // namespace engine
