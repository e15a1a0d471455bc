#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/document/immediate.h"
#include "engine/render/texture.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/fps_counter/frame_time_buffer.h"

namespace Quorvel::VazezaDID::FpsCounter {

/// Paints the frame times into a small texture, one column a sample with the oldest at the left, and draws it
/// stretched into its place on the screen with two lines of statistics.
class FpsGraphDisplayer {
public:
    static constexpr float maxFrameTime = 0.1f;  ///< Fills the texture's height.
    static constexpr float minFrameTime = 1.f / 90;
    static constexpr float averageWeight = 0.1f;
    /// Stripes divide the width in this many parts.
    static constexpr int StripeParts = 16;

    FpsGraphDisplayer(std::shared_ptr<Configuration::FPSCounterSettings> settings,
                      std::shared_ptr<Output::FrameTimeBuffer> buffer);

    /// Fractions of the screen from the top left; each pair may come in either order.
    void SetEdges(float xStart, float xEnd, float yStart, float yEnd);
    void SetXStart(float value);
    void SetXEnd(float value);
    void SetYStart(float value);
    void SetYEnd(float value);
    /// The rectangle in pixels, from the top left, for the screen as it is now.
    void RecaluclateRect();
    const engine::Rect& CurrentRect() const { return currentRect; }

    /// Paints the background; also after each change of the opacity.
    void PrepareTexture();
    /// At most once every `textureRefreshInterval`.
    void RedrawTexture();
    void Draw(engine::document::ImmediateGui& gui);

    const std::array<std::string, 2>& Stats() const { return stats; }
    const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
    float TimeToPixelRatio() const { return timeToPixelRatio; }

    /// "NaN" for 0, else whole milliseconds rounded up.
    static std::string Ms(float seconds);
    /// "NaN" for 0, else frames a second to a tenth.
    static std::string Fps(float seconds);

private:
    using Pixel = std::uint32_t;

    void ComputeStats();
    Pixel Faded(const engine::Color& color) const;
    /// Row 0 is the bottom.
    Pixel& At(std::vector<Pixel>& pixels, int column, int row) const;
    int Width() const;
    int Height() const;

    std::shared_ptr<Configuration::FPSCounterSettings> settings;
    std::shared_ptr<Output::FrameTimeBuffer> buffer;
    std::shared_ptr<engine::Texture> texture;
    std::vector<Pixel> mPixelsBg;
    std::vector<Pixel> mPixels;
    double lastRefresh = -1e9;
    float timeToPixelRatio = 1;
    engine::Rect currentRect;
    engine::Vec2 rectScreen{};  ///< The screen size that `currentRect` was computed for.
    float xStart = 0, xEnd = 0, yStart = 0, yEnd = 0;
    Pixel plotColor = 0, markerColor = 0;
    std::optional<engine::TextStyle> labelStyle;
    engine::Color labelColor;
    float averageTime = 0;
    std::array<std::string, 2> stats;
};

}  // namespace Quorvel::VazezaDID::FpsCounter
