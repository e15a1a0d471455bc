#pragma once

#include <string>

#include "base/event.h"
#include "engine/canvas/event_system.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace Quorvel::CrossPromo {

class EmbeddedSquare;

namespace Samples {

/// Plays embedded-square ads in an image of a canvas, for as long as there are any, and passes taps on.
class EngineNativeAdVideoPlayer final : public engine::Component, public engine::IPointerHandler {
public:
    std::string placement;              ///< The default one when empty.
    int renderTextureResolution = 512;  ///< Pixels each way.
    engine::Ref<engine::Image> rawImage;

    std::string Placement() const;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnAdHidden();

    std::shared_ptr<engine::Texture> renderTexture;
    std::shared_ptr<EmbeddedSquare> currentAd;
};

}  // namespace Samples

namespace MockUI {

/// A placeholder for the More Games page: the first button of its node's document closes it.
class FullScreenHideMoreGamesMock final : public engine::Component {
public:
    base::Event<> Clicked;

private:
    void OnCreate() override;
};

}  // namespace MockUI
}  // namespace Quorvel::CrossPromo
