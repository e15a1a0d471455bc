#include "framework/tester_overlay/fps_counter/fps_graph_displayer.h"

#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/runtime.h"
#include "engine/platform/application.h"

namespace Quorvel::VazezaDID::FpsCounter {
namespace {

constexpr std::uint32_t EdgeGrey = 128u | 128u << 8 | 128u << 16 | 128u << 24;
constexpr float FirstGuide = 0.3f;
constexpr float SecondGuide = 0.6f;
constexpr float TextInset = 5;
constexpr float LineGap = 3;
constexpr float TextBrightness = 1.5f;

int ToByte(float channel) {
    return std::clamp(base::RoundToInt(channel * 255), 0, 255);
}

}  // namespace

FpsGraphDisplayer::FpsGraphDisplayer(std::shared_ptr<Configuration::FPSCounterSettings> settings,
                                     std::shared_ptr<Output::FrameTimeBuffer> buffer)
    : settings(std::move(settings)), buffer(std::move(buffer)) {
    const engine::Rect& first = this->settings->initialRectNormalized;
    SetEdges(first.x, first.x + first.width, first.y, first.y + first.height);
    PrepareTexture();
}

void FpsGraphDisplayer::SetEdges(float left, float right, float top, float bottom) {
    xStart = left;
    xEnd = right;
    yStart = top;
    yEnd = bottom;
    RecaluclateRect();
}

void FpsGraphDisplayer::SetXStart(float value) {
    xStart = value;
    RecaluclateRect();
}

void FpsGraphDisplayer::SetXEnd(float value) {
    xEnd = value;
    RecaluclateRect();
}

void FpsGraphDisplayer::SetYStart(float value) {
    yStart = value;
    RecaluclateRect();
}

void FpsGraphDisplayer::SetYEnd(float value) {
    yEnd = value;
    RecaluclateRect();
}

void FpsGraphDisplayer::RecaluclateRect() {
    rectScreen = engine::Screen().Size();
    const float left = std::min(xStart, xEnd);
    const float top = std::min(yStart, yEnd);
    currentRect = {left * rectScreen.x, top * rectScreen.y, (std::max(xStart, xEnd) - left) * rectScreen.x,
                   (std::max(yStart, yEnd) - top) * rectScreen.y};
}

int FpsGraphDisplayer::Width() const {
    return std::max(settings->sampleCount, StripeParts);
}

int FpsGraphDisplayer::Height() const {
    return std::max(settings->textureHeight, 1);
}

FpsGraphDisplayer::Pixel& FpsGraphDisplayer::At(std::vector<Pixel>& pixels, int column, int row) const {
    return pixels[static_cast<std::size_t>((Height() - 1 - row) * Width() + column)];
}

FpsGraphDisplayer::Pixel FpsGraphDisplayer::Faded(const engine::Color& color) const {
    const int alpha = static_cast<int>(settings->opacity * ToByte(color.a));
    return static_cast<Pixel>(ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 |
                              std::clamp(alpha, 0, 255) << 24);
}

void FpsGraphDisplayer::PrepareTexture() {
    const int width = Width();
    const int height = Height();
    if (!texture) {
        texture =
            std::make_shared<engine::Texture>(engine::Bitmap(width, height), engine::TextureFilter::Point);
        mPixels.assign(static_cast<std::size_t>(width * height), 0);
        mPixelsBg.assign(mPixels.size(), 0);
    }
    timeToPixelRatio = height / maxFrameTime;
    plotColor = Faded(settings->plotColor);
    markerColor = Faded(settings->markerColor);
    std::fill(mPixelsBg.begin(), mPixelsBg.end(), Faded(settings->bgColor));
    const int step = width / StripeParts;
    for (int column = 0; column < width; column += step) {
        for (int row = 0; row < height; ++row) At(mPixelsBg, column, row) = Faded(settings->bgColorAlt);
    }
    for (int row = 0; row < height; ++row) At(mPixelsBg, width - 2, row) = EdgeGrey;
    for (const float guide : {FirstGuide, SecondGuide}) {
        const int row = static_cast<int>(std::floor(height * guide));
        for (int column = 0; column < width; ++column)
            At(mPixelsBg, column, row) = Faded(settings->guidesColor);
    }
}

void FpsGraphDisplayer::RedrawTexture() {
    const double now = base::RealClock().Seconds();
    if (now - lastRefresh < settings->textureRefreshInterval) return;
    ComputeStats();
    mPixels = mPixelsBg;
    const int width = Width();
    const int height = Height();
    for (int column = 0; column < std::min(width, buffer->Length()); ++column) {
        const float sample = (*buffer)[column];
        if (sample == Output::FrameTimeBuffer::Marker) {
            for (int row = 0; row <= height - 2; ++row) At(mPixels, column, row) = markerColor;
            continue;
        }
        int bar = static_cast<int>(std::ceil((sample - minFrameTime) * timeToPixelRatio)) + 1;
        if (bar > height - 3) bar = height - 2;
        for (int row = 0; row <= std::min(bar + 1, height - 1); ++row) At(mPixels, column, row) = plotColor;
    }
    engine::Bitmap& bitmap = texture->EditPixels();
    bitmap.pixels.assign(mPixels.begin(), mPixels.end());
    lastRefresh = now;
}

void FpsGraphDisplayer::ComputeStats() {
    const float last = buffer->LastAddedValue();
    averageTime = last * averageWeight + (averageTime == 0 ? last : averageTime) * (1 - averageWeight);
    const auto [low, high] = buffer->GetMinMaxFromRange();
    stats[0] = "Low: " + Ms(high) + "/" + Fps(high) + " High: " + Ms(low) + "/" + Fps(low);
    stats[1] = "Current average  " + Fps(averageTime) + " last time " + Ms(last) + " ";
}

std::string FpsGraphDisplayer::Ms(float seconds) {
    if (seconds == 0) return "NaN";
    return base::NumberText(std::ceil(seconds * 1000)) + "ms";
}

std::string FpsGraphDisplayer::Fps(float seconds) {
    if (seconds == 0) return "NaN";
    return base::NumberText(base::RoundToInt(10 / seconds) / 10.0) + " FPS";
}

void FpsGraphDisplayer::Draw(engine::document::ImmediateGui& gui) {
    // A resized window moves the graph with it.
    if (engine::Screen().Size() != rectScreen) RecaluclateRect();
    gui.DrawTexture(currentRect, texture);
    if (!labelStyle) {
        labelStyle = engine::TextStyle{.size = static_cast<float>(settings->fontSize),
                                       .color = {1, 1, 1, settings->opacity * TextBrightness},
                                       .vertical = engine::Align::Start,
                                       .wrap = false,
                                       .rich = false};
    }
    const float lineHeight = static_cast<float>(settings->fontSize);
    for (int line = 0; line < 2; ++line) {
        const engine::Rect box{currentRect.x + TextInset,
                               currentRect.y + TextInset + line * (lineHeight + LineGap), currentRect.width,
                               lineHeight + TextInset};
        gui.Label(box, stats[static_cast<std::size_t>(line)], *labelStyle);
    }
}

}  // namespace Quorvel::VazezaDID::FpsCounter
