/*
 * Loads a picture file in a routine that yields between frames, and swaps the current texture to
 * animate a gif. Run reads the file, decodes a still and reports the outcome; for a ".gif" it then
 * has LoadFrames decode on a worker thread and Cycle play the result until the destructor stops
 * the routine.
 */
#include "framework/cross_promo/icons/icon_display.h"

#include "base/error.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "framework/cross_promo/codecs/gif_decoder.h"
#include "framework/foundation/diagnostics/time_tracker.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {
namespace {

/// Filled on a worker thread. The frames in front of any damage are kept, and still play.
struct Animation {
    std::vector<Codecs::GifImage> images;
    bool isWhole = false;

    // If the sixth frame is damaged, five images remain and isWhole is false. It becomes true only
    // when the decoder runs out of images without an error.
    void Decode(const std::string& bytes, const base::CancellationToken& token) {
        Codecs::GifDecoder decoder(bytes);
        try {
            while (auto image = decoder.NextImage()) {
                images.push_back(std::move(*image));
                token.ThrowIfCancellationRequested();
            }
            isWhole = true;
        } catch (const base::FormatException&) {
            isWhole = false;
        }
    }
};

}  // namespace

IconDisplay::IconDisplay(Engine::IEngineHostService& host, const std::string& assetPath,
                         std::function<void(bool)> shown)
    : routine(host.StartRoutine(Run(assetPath, std::move(shown)))) {}

IconDisplay::~IconDisplay() {
    routine.Stop();
}

engine::Routine IconDisplay::Run(std::string assetPath, std::function<void(bool)> shown) {
    const auto file =
        engine::Http()->Send({.url = engine::Url::FromFilePath(assetPath).ToString(), .allowFileUrl = true});
    co_await engine::Until([file] { return file.IsCompleted(); });
    std::string bytes = file.Result().body;
    if (auto still = engine::DecodeImage(bytes)) tex = std::make_shared<engine::Texture>(std::move(*still));

    // Taken before the callback, which may destroy the display; no member may be touched
    // afterwards until the token has been checked.
    const base::LifeToken life = lifetime.Life();
    shown(tex != nullptr);
    if (!life.IsAlive() || !assetPath.ends_with(".gif")) co_return;
    co_await LoadFrames(std::move(bytes));
    // Without frames the still stays in place, and Cycle, which indexes and divides by the frame
    // count, must not start.
    if (!frames.empty()) co_await Cycle();
}

engine::Routine IconDisplay::LoadFrames(std::string bytes) {
    const TimeTracker stopwatch;
    // Shared with the worker, which may still be decoding after the routine has been stopped.
    const auto animation = std::make_shared<Animation>();
    const auto decoding =
        base::RunInBackground([animation, bytes = std::move(bytes)](base::CancellationToken token) {
            animation->Decode(bytes, token);
        });
    co_await engine::Until([decoding] { return decoding.IsCompleted(); });
    if (animation->isWhole) Log::InfoFormat("Gif loaded in {0}ms.", stopwatch.Millis());
    for (const Codecs::GifImage& image : animation->images)
        frames.push_back({image.delayInMilliseconds, image.CreateTexture()});
}

engine::Routine IconDisplay::Cycle() {
    for (std::size_t index = 0;;) {
        const double delay = frames[index].delayInMilliseconds / 1000.0;
        // A delay of 100 ms at 40 ms per frame waits three times, at 0, 0.04 and 0.08. Because of
        // the "<=", a delay of zero still waits one frame; without that, this endless loop might
        // never yield.
        for (double shownFor = 0; shownFor <= delay; shownFor += engine::Time().delta)
            co_await engine::NextFrame();
        index = (index + 1) % frames.size();
        tex = frames[index].texture;
    }
}

}  // namespace Quorvel::CrossPromo
