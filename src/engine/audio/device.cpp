/*
 * Holds at most one open OpenAL output, either the machine's speakers or a loopback that is
 * rendered on request. Opening makes its context current, and voices created after that each own
 * one source and a share in the output. Loading a clip into a voice uploads its samples on first
 * use and finds the same buffer again later.
 */
#include "engine/audio/device.h"

#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/error.h"
#include "base/runtime.h"
#include "engine/audio/audio_source.h"

namespace engine::audio {

/// An open device, with the clips that it has been given. Its voices keep it open.
struct Output {
    // The weak pointer lets a clip go while its buffer stays until the output closes. An expired
    // entry cannot match a new clip that happens to lie at the same address.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint name = 0;
    };

    // Buffers need the current context to be deleted, and a context goes before its device. The
    // voices' sources are gone by now, as each voice holds a share. After a failed opening, either
    // pointer may be null.
    ~Output() {
        for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // `clip` must not be null, as an expired entry locks to null and would match it.
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        for (const Buffer& buffer : buffers) {
            if (buffer.clip.lock() == clip) return buffer.name;
        }
        const std::vector<float> samples = clip->Render();
        Buffer& buffer = buffers.emplace_back(Buffer{clip});
        alGenBuffers(1, &buffer.name);
        // The size is in bytes, so 44,100 samples count as 176,400. OpenAL copies them, and the
        // vector may go afterwards.
        alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), clip->sampleRate);
        return buffer.name;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Buffer> buffers;
};

namespace {

std::shared_ptr<Output>& OpenOutput() {
    return base::Static<std::shared_ptr<Output>>();
}

template <class Opener>
bool Open(Opener openDevice, const ALCint* attributes) {
    if (OpenOutput()) throw base::InvalidOperationException("A sound device is open already.");
    auto output = std::make_shared<Output>();
    output->device = openDevice(nullptr);
    if (output->device) output->context = alcCreateContext(output->device, attributes);
    // On failure nothing has been stored yet; `output` closes what was opened as it goes, and
    // opening may be tried again.
    if (!output->context || !alcMakeContextCurrent(output->context)) return false;
    OpenOutput() = std::move(output);
    return true;
}

}  // namespace

bool OpenDevice() {
    // No sound has a place in the world, so filtering for headphones would only colour it.
    constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Open(alcOpenDevice, Attributes);
}

bool OpenRecorder() {
    // Mono floats are what Record's vector takes, and at this rate 44,100 of them make one second.
    constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     RecordingRate,
                                     0};
    return Open(alcLoopbackOpenDeviceSOFT, Attributes);
}

std::vector<float> Record(int count) {
    // Filled with zeros, so with no output the result is silence of the length asked for.
    std::vector<float> samples(count);
    if (OpenOutput()) alcRenderSamplesSOFT(OpenOutput()->device, samples.data(), count);
    return samples;
}

std::unique_ptr<Voice> Voice::Create() {
    if (!OpenOutput()) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    return std::unique_ptr<Voice>(new Voice(OpenOutput(), source));
}

Voice::~Voice() {
    // `output` is released only after this body, so the context still exists here.
    alDeleteSources(1, &source);
}

void Voice::Load(const std::shared_ptr<const AudioClip>& clip) {
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, clip ? static_cast<ALint>(output->BufferOf(clip)) : AL_NONE);
    // Back to the initial state, as SetRunning would not start a source that it finds stopped.
    alSourceRewind(source);
    running = false;
}

void Voice::SetRunning(bool value) {
    // Playing a source that already plays would start it over, so a repeated value must do
    // nothing.
    if (std::exchange(running, value) == value) return;
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (!running) {
        alSourcePause(source);
    } else if (state != AL_STOPPED) {
        // The device may have reached the end just before a pause; playing would then start over.
        alSourcePlay(source);
    }
}

void Voice::Configure(float pitch, float volume, bool loop) {
    alSourcef(source, AL_PITCH, pitch);
    alSourcef(source, AL_GAIN, volume);
    alSourcei(source, AL_LOOPING, loop);
}

}  // namespace engine::audio
