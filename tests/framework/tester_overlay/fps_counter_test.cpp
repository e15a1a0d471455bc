/*
 * Tests the frame time graph from its ring of samples up to its pixels and the page that controls
 * it. FrameTimeBuffer holds the samples, FpsGraphDisplayer turns them into statistics and a
 * texture, and FpsCounterService feeds the buffer as frames run. Some tests build a displayer over
 * a buffer of their own and look at it right after RedrawTexture, which has to come first. Others
 * go through the booted overlay, where showing the graph and taking samples are independent.
 */
#include "engine/document/immediate.h"
#include "engine/platform/application.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "framework/support/page_probe.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/fps_counter/fps_counter_foldout.h"
#include "framework/tester_overlay/fps_counter/fps_counter_service.h"
#include "framework/tester_overlay/overlay_test.h"

namespace Quorvel::VazezaDID::FpsCounter {
namespace {

using namespace testing;
using Output::FrameTimeBuffer;

/// The height of the bar that a sample paints, from the texture's bottom row.
int BarHeight(const engine::Texture& texture, int column, std::uint32_t plot) {
    int rows = 0;
    // Climbs from the last row and stops at the first pixel of another colour, so a gap ends the
    // bar. The height is tested first because it guards the index when a bar fills its column.
    while (rows < texture.Height() &&
           texture.Pixels().pixels[(texture.Height() - 1 - rows) * texture.Width() + column] == plot)
        ++rows;
    return rows;
}

TEST(FrameTimeBufferTest, AfterWrappingIndexZeroIsTheOldestKept) {
    FrameTimeBuffer buffer(240);
    buffer.Add(0.5f);
    EXPECT_EQ(buffer[0], 0.5f);
    // A place that has not been filled yet reads as zero.
    EXPECT_EQ(buffer[1], 0);
    // 241 samples now went into 240 places, so 0.5 is overwritten and index 0 moves on to the
    // sample 1.
    for (int i = 1; i <= 240; ++i) buffer.Add(static_cast<float>(i));
    EXPECT_EQ(buffer.Count(), 240);
    EXPECT_EQ(buffer[0], 1);
    // Negative indexes count back from the newest sample.
    EXPECT_EQ(buffer[-1], 240);
    buffer.Add(FrameTimeBuffer::Marker);
    // The marker pushed out the sample 1, which leaves 2 as the smallest, and is itself kept out
    // of the range.
    EXPECT_EQ(buffer.GetMinMaxFromRange(), std::pair(2.f, 240.f));
    // A length of zero is raised to one, so the ring has at least one place.
    EXPECT_EQ(FrameTimeBuffer(0).Length(), 1);
}

class FpsCounterTest : public tests::OverlayTest {
protected:
    void SetUp() override { Boot(); }

    FpsCounterService& Fps() const { return *Core::GetService<FpsCounterService>(); }
};

TEST_F(FpsCounterTest, TheStatisticsNameTheSlowestAndTheFastestFrame) {
    auto settings = std::make_shared<Configuration::FPSCounterSettings>();
    auto samples = std::make_shared<FrameTimeBuffer>(settings->sampleCount);
    samples->Add(0.016f);
    samples->Add(0.033f);
    FpsGraphDisplayer graph(settings, samples);
    graph.RedrawTexture();
    // Low is the lowest rate and thus the longest frame: 1 / 0.033 = 30.3, against 1 / 0.016 =
    // 62.5.
    EXPECT_EQ(graph.Stats()[0], "Low: 33ms/30.3 FPS High: 16ms/62.5 FPS");
    EXPECT_EQ(FpsGraphDisplayer::Ms(0), "NaN");
    EXPECT_EQ(FpsGraphDisplayer::Fps(0), "NaN");
}

TEST_F(FpsCounterTest, BarsRiseWithTheFrameTimeAndMarkersFillTheColumn) {
    auto settings = std::make_shared<Configuration::FPSCounterSettings>();
    auto samples = std::make_shared<FrameTimeBuffer>(settings->sampleCount);
    for (const float sample : {1.f / 90, 0.1f, 0.2f, 0.005f, FrameTimeBuffer::Marker}) samples->Add(sample);
    FpsGraphDisplayer graph(settings, samples);
    graph.RedrawTexture();
    const engine::Texture& texture = *graph.Texture();
    EXPECT_EQ(texture.Filter(), engine::TextureFilter::Point);
    // Reads the bar colour from the bottom pixel of the first sample, so the test does not depend
    // on the colours in the settings.
    const std::uint32_t plot = texture.Pixels().pixels[(texture.Height() - 1) * texture.Width()];
    EXPECT_EQ(BarHeight(texture, 0, plot), 3);
    EXPECT_EQ(BarHeight(texture, 1, plot), 39);
    // Twice the time of the sample before adds a single row, so the scale ends here and does not
    // grow on with the time.
    EXPECT_EQ(BarHeight(texture, 2, plot), 40);
    EXPECT_EQ(BarHeight(texture, 3, plot), 1);
    const std::uint32_t marker = texture.Pixels().pixels[(texture.Height() - 1) * texture.Width() + 4];
    EXPECT_NE(marker, plot);
    EXPECT_EQ(BarHeight(texture, 4, marker), 39);
    // No sample has reached this column, so it stays unpainted.
    EXPECT_EQ(BarHeight(texture, 5, plot), 0);
}

TEST_F(FpsCounterTest, TooFewSamplesOrRowsAreRaisedToWhatTheGraphNeeds) {
    auto settings = std::make_shared<Configuration::FPSCounterSettings>();
    settings->sampleCount = 3;
    settings->textureHeight = 0;
    FpsGraphDisplayer graph(settings, std::make_shared<FrameTimeBuffer>(0));
    graph.RedrawTexture();
    // Both are raised, the width to StripeParts and the height from 0 to 1, so the texture is
    // never empty.
    EXPECT_EQ(graph.Texture()->Width(), FpsGraphDisplayer::StripeParts);
    EXPECT_EQ(graph.Texture()->Height(), 1);
}

TEST_F(FpsCounterTest, TheGraphSamplesEveryFrameAndDrawsWhereItWasPlaced) {
    RunFrames(5);
    EXPECT_GE(Fps().Samples()->Count(), 5);
    Overlay().ShowFPSCounter();
    // Showing twice must not subscribe twice: the single hide below has to leave the event without
    // subscribers.
    Overlay().ShowFPSCounter();
    EXPECT_FLOAT_EQ(Fps().Displayer()->CurrentRect().y, 0.86f * 720);
    EXPECT_NEAR(Fps().Displayer()->CurrentRect().height, 0.09f * 720, 0.01f);
    Overlay().SetFPSPosition({0.1f, 0.2f, 0.5f, 0.3f});
    // The start is put to the right of the end, and the two are then taken in order, from 0.1 to
    // 0.6. On a screen 1280 wide that gives x = 128 and a width of 640.
    Fps().Displayer()->SetXStart(0.6f);
    Fps().Displayer()->SetXEnd(0.1f);
    const engine::Rect placed = Fps().Displayer()->CurrentRect();
    EXPECT_FLOAT_EQ(placed.x, 128);
    EXPECT_FLOAT_EQ(placed.width, 640);
    EXPECT_FLOAT_EQ(placed.y, 144);
    EXPECT_FLOAT_EQ(placed.height, 216);

    // The place is kept as fractions and worked out again when the graph draws: half of 640 is
    // 320.
    engine::App().screen.width = 640;
    engine::DrawList list;
    engine::document::ImmediateGui gui(list);
    VazezaDIDDocumentHandler::Instance()->onGUIEvent.Raise(gui);
    EXPECT_FLOAT_EQ(Fps().Displayer()->CurrentRect().width, 320);

    Overlay().HideFPSCounter();
    EXPECT_FALSE(VazezaDIDDocumentHandler::Instance()->onGUIEvent.HasSubscribers());
    // Hiding ends only the drawing. Samples go on, so the graph has a past to show when it
    // returns.
    const int taken = Fps().Samples()->Count();
    RunFrames(2);
    EXPECT_GT(Fps().Samples()->Count(), taken);
}

TEST_F(FpsCounterTest, StoppingTheServiceTakesTheGraphOffTheScreen) {
    Overlay().ShowFPSCounter();
    Fps().Deinitialize();
    EXPECT_FALSE(VazezaDIDDocumentHandler::Instance()->onGUIEvent.HasSubscribers());
    EXPECT_FALSE(Fps().IsMeasuring());
}

TEST_F(FpsCounterTest, ThePageShowsHidesAndPlacesTheGraph) {
    Open();
    tests::PageProbe page;
    FpsCounterFoldout().FillContent(page);
    EXPECT_FLOAT_EQ(Fps().Displayer()->CurrentRect().y, 0.01f * 720);
    page.Click("Show Fps Counter");
    EXPECT_TRUE(Fps().IsVisible());
    page.Click("Position on Bottom");
    EXPECT_FLOAT_EQ(Fps().Displayer()->CurrentRect().y, 0.86f * 720);
    page.Click("Hide Fps Counter");
    EXPECT_FALSE(Fps().IsVisible());
    // The rate slider is the last one on the page, so one added after it would be picked here
    // instead.
    const auto rate = page.Content()->FindAll<engine::document::Slider>().back();
    // The value is cut to 29, not rounded to 30, and the slider is set to the result.
    rate->SetValue(29.7f);
    EXPECT_EQ(engine::Time().targetFrameRate, 29);
    EXPECT_EQ(rate->Value(), 29);
    EXPECT_EQ(StatusText(), "Set target frame rate = 29 ");
    page.Click("Place marker");
    // No frame may run between the click and this check, as its sample would become the last
    // value.
    EXPECT_EQ(Fps().Samples()->LastAddedValue(), FrameTimeBuffer::Marker);
}

}  // namespace
}  // namespace Quorvel::VazezaDID::FpsCounter
