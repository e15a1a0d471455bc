#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "engine/scene/routine.h"

namespace engine {
class Texture;
}

namespace Quorvel::Engine {
class IEngineHostService;
}

namespace Quorvel::CrossPromo {

/// The picture of one icon, loaded without holding up a frame. A ".gif" file then plays in game time.
/// Destroying the display ends whatever still loads or plays.
class IconDisplay {
public:
    using TexturePtr = std::shared_ptr<const engine::Texture>;

    /// `shown` is told once whether the file could be read as a picture. It may destroy the display.
    IconDisplay(Engine::IEngineHostService& host, const std::string& assetPath,
                std::function<void(bool)> shown);
    IconDisplay(const IconDisplay&) = delete;
    ~IconDisplay();

    /// What to draw now; null until something has loaded.
    const TexturePtr& Tex() const { return tex; }
    bool IsReady() const { return tex || !frames.empty(); }

private:
    struct DisplayFrame {
        int delayInMilliseconds;
        TexturePtr texture;
    };

    engine::Routine Run(std::string assetPath, std::function<void(bool)> shown);
    engine::Routine LoadFrames(std::string bytes);
    engine::Routine Cycle();

    TexturePtr tex;
    std::vector<DisplayFrame> frames;
    engine::RoutineHandle routine;
    base::Lifetime lifetime;
};

}  // namespace Quorvel::CrossPromo
