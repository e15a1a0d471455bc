#pragma once

#include <memory>

#include "engine/document/widgets.h"
#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID {

/// The page that changes the engine's time scale and target frame rate.
class TimeFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Time"; }
    void FillContent(IElementFactory& factory) override;

    /// Sets the time scale; the slider shows as much of it as its range holds.
    void SetTime(float scale);
    void SetFrameRate(int framesPerSecond);

private:
    std::shared_ptr<engine::document::Slider> slider;   ///< The time scale.
    std::shared_ptr<engine::document::Slider> slider2;  ///< The target frame rate.
    std::shared_ptr<engine::document::Label> frameRateLabel;
};

}  // namespace Quorvel::VazezaDID
