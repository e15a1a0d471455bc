#pragma once

#include "base/task.h"
#include "engine/scene/ref.h"
#include "framework/cross_promo/contracts/ad.h"
#include "framework/cross_promo/queues/ad_unit_controller_base.h"

namespace engine {
class Node;
class Texture;
class VideoPlayer;
}  // namespace engine

namespace Quorvel::CrossPromo {

/// A promoted app's video, played into a texture of the game. One square runs through the ads of its
/// placement, raising `Shown` and counting an impression for each, and hides for good when none is ready.
class EmbeddedSquare final : public IAd {
public:
    using HideHandler = std::function<void(EmbeddedSquare&)>;

    EmbeddedSquare(std::string assetUrl, IAdInfo adInfo);

    bool AutoExecuteImpression = true;     ///< When off, `Impress` counts one more.
    bool AutoDisplayNextCreation = true;   ///< Moves on when a clip ends.
    bool LoopCreationInManualMode = true;  ///< Otherwise a clip that does not move on hides the square.

    /// Adds a video player to `host`. The handler is called when the square hides. Safe from any thread.
    void Show(std::shared_ptr<engine::Texture> targetTexture, engine::Ref<engine::Node> host,
              HideHandler hideElementDisplayingAdHandler);
    void Next();
    /// In real seconds. Dropped when the square hides meanwhile.
    void DelayedNext(float delayInSeconds);

    std::shared_ptr<IAdInfo> DisplayedAdInfo() const override { return info; }
    /// Not supported: a square needs a texture and a host.
    void Show() override;
    /// Ignored while an earlier click is under way.
    void Click() override;
    void Hide() override;
    void Destroy() override { Hide(); }
    void Impress() override;
    void AddTrackingParam(const std::string& key, const std::string& value) override {
        info->AddTrackingParam(key, value);
    }

private:
    void ShowInternal();
    void ExecuteImpression() const;
    void OnClipEnded();
    void OnNoAdAvailable();
    base::Task<> NextAfter(double seconds);
    base::Task<> WaitForClick();
    void ReactToClick();

    std::string assetUrl;
    std::shared_ptr<IAdInfo> info;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Node> hostSceneNode;
    std::shared_ptr<engine::Texture> renderTexture;
    HideHandler hideElementDisplayingAd;
    bool isClicking = false;
    bool isDestroyed = false;
};

class EmbeddedSquareController final : public AdUnitControllerBase {
public:
    explicit EmbeddedSquareController(CrossPromoService& service)
        : AdUnitControllerBase(service, AdUnit::EmbeddedSquare) {}

    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
};

}  // namespace Quorvel::CrossPromo
