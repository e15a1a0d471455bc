/*
 * Drives the cross-promotion displays, from single icons and the icon overlay to embedded video
 * squares, through real frames and checks what they show, report and open. Tests build their nodes
 * with Build, start the promo service, then step frames or seconds and look at textures, recorded
 * events, tracking requests and store calls. The order of the shipped campaigns matters
 * throughout: pippin comes first, then parcels, then bakery, so an app name tells how far the
 * queue has moved. The tests that decode video are compiled only where HAS_VIDEO is set.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/document/widgets.h"
#include "engine/platform/application.h"
#include "engine/render/offscreen.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/video/video_player.h"
#include "framework/cross_promo/embedded_square/embedded_square.h"
#include "framework/cross_promo/icons/interactive_icon.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/ui/icons_overlay.h"
#include "framework/cross_promo/ui/samples.h"
#include "framework/cross_promo/ui/single_display.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "promo_test.h"

namespace tests {
namespace {

namespace doc = engine::document;
using namespace InteractiveIconsUI;
using engine::Node;
using engine::Ref;

class DisplaysTest : public PromoTest {
protected:
    static Node& Build(std::function<void(Node&)> build) {
        return engine::Instantiate({"Display", std::move(build)});
    }
    std::string Shipped(const std::string& file) const {
        return settings.paths.assets + "/campaigns/pippin/" + file;
    }

    /// Downloads run one ad ahead of the queue, so this goes round it once.
    void StartWithEveryIcon() {
        Start();
        // One pass for each of the four shipped games. Destroying the ad gives up its turn, and
        // the frames that follow let the next download go ahead.
        for (int game = 0; game < 4; ++game) {
            Service().GetAd<InteractiveIcon>()->Destroy();
            RunFrames(3);
        }
    }

    // The display gets its image and canvas group by assignment, as nothing here looks them up on
    // the node. Both are added to the same node, so they go when it is destroyed.
    static Ref<InteractiveIconsUiSingleDisplay> AddIconDisplay(Node& parent, int priority) {
        Node& node = parent.AddChild("Icon");
        auto& display = node.Add<InteractiveIconsUiSingleDisplay>();
        display.image = node.Add<engine::Image>();
        display.canvasGroup = node.Add<engine::CanvasGroup>();
        display.priority = priority;
        return display;
    }

    std::shared_ptr<engine::Texture> target = std::make_shared<engine::Texture>(engine::Bitmap(65, 65));
};

TEST_F(DisplaysTest, AnIconPlaysEachFrameForItsOwnDelayInGameTime) {
    Boot();
    const IconDisplay display(*Core::EngineHost(), TEST_DATA "/layers.gif",
                              [&](bool shown) { EXPECT_TRUE(shown); });
    // Counting may start only after the decoder is done; before that the texture does not change
    // with the animation.
    ASSERT_TRUE(WaitUntil([&] { return WasLogged("Gif loaded in"); }));
    const auto framesUntilChange = [&] {
        int frames = 0;
        // The limit of 100 makes an icon that has stopped moving fail with a wrong count instead
        // of hanging the test.
        for (const auto before = display.Tex(); display.Tex() == before && frames < 100; ++frames)
            RunFrames();
        return frames;
    };
    // At a tenth of normal speed a delay of 70 ms lasts 700 ms, which is 42 frames at 60 a second.
    // The four delays of 70, 80, 90 and 100 ms thus give 42, 48, 54 and 60, and the fifth count is
    // the first frame again. Slowing down makes a step of 10 ms six frames wide, clear of the one
    // frame of tolerance.
    engine::Time().scale = 0.1f;
    const auto near = [](int frames) { return testing::AnyOf(frames, frames + 1); };
    // A braced list is evaluated from left to right, so the five counts follow one another in
    // playing order.
    EXPECT_THAT((std::array{framesUntilChange(), framesUntilChange(), framesUntilChange(),
                            framesUntilChange(), framesUntilChange()}),
                ElementsAre(near(42), near(48), near(54), near(60), near(42)));
}

TEST_F(DisplaysTest, AnIconThatIsUnreadableOrDestroyedEarlyCountsNothing) {
    Start();
    const auto destroyed = Service().GetAd<InteractiveIcon>();
    Follow(*destroyed);
    destroyed->Show();
    // No frame runs between Show and Destroy, so loading has no chance to finish. Since this ad is
    // followed too, the single event expected at the end also proves that it reported nothing.
    destroyed->Destroy();
    RunFrames(3);

    const auto unreadable = Service().GetAd<InteractiveIcon>();
    // The file is overwritten after the download and before Show, with a valid signature and a
    // broken rest, so the failure comes from decoding and not from a missing file.
    engine::WriteFileDurably(unreadable->DisplayedAdInfo()->adData->ContentAsset().LocalUri,
                             "GIF89a and no more");
    Follow(*unreadable);
    unreadable->Show();
    ASSERT_TRUE(WaitUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("ShowFailed"));
    EXPECT_EQ(Requests("/track/"), 0);
}

TEST_F(DisplaysTest, SingleDisplaysLoadByPriorityAnimateAndSwapOnATap) {
    Ref<InteractiveIconsUiSingleDisplay> second, first, doomed;
    const auto group = Build([&](Node& root) {
                           root.Add<IconContainer>().canvasGroup = root.Add<engine::CanvasGroup>();
                           second = AddIconDisplay(root, 2);
                           first = AddIconDisplay(root, 1);
                           doomed = AddIconDisplay(root, 0);
                       }).Get<engine::CanvasGroup>();
    // The displays stay disabled while the queue goes round, so that none of them takes an ad
    // before every icon is there.
    first->SetEnabled(false);
    second->SetEnabled(false);
    doomed->SetEnabled(false);
    StartWithEveryIcon();
    // Enabled in the wrong order on purpose: the second one comes first, yet the ads must go out
    // by priority number, lowest first. The doomed display has the lowest number of all, but it is
    // destroyed before a frame runs and must not use up pippin.
    for (const auto& display : {second, first, doomed}) display->SetEnabled(true);
    doomed->GetNode().Destroy();
    ASSERT_TRUE(WaitUntil([&] { return first->IsVisible() && second->IsVisible(); }));
    EXPECT_EQ(first->Ad()->PromotedAppId(), "example.forecourt.pippin");
    EXPECT_EQ(second->Ad()->PromotedAppId(), "example.forecourt.parcels");
    const engine::Sprite still = first->image->sprite;
    EXPECT_TRUE(WaitUntil([&] { return RunFrames(), first->image->sprite != still; }));

    first->OnPointerClick({});
    // The swap is already visible when the click returns. Parcels is on the other display, so the
    // next app is bakery.
    EXPECT_EQ(first->Ad()->PromotedAppId(), "example.forecourt.bakery");
    EXPECT_TRUE(WaitUntil([&] { return first->IsVisible() && !Store().record.Calls().empty(); }));

    first->Hide();
    // The group stays opaque as long as one of its displays is shown. With both hidden it goes to
    // 0, and ChangeVisibility(true) on a hidden display does not bring it back; that takes Show.
    EXPECT_EQ(group->alpha, 1);
    second->Hide();
    second->ChangeVisibility(true);
    EXPECT_EQ(group->alpha, 0);
    second->Show();
    EXPECT_TRUE(group->alpha == 1 && group->interactable);
}

TEST_F(DisplaysTest, TheOverlayFillsItsSlotsWithDifferentAppsAgainAndAgain) {
    StartWithEveryIcon();
    int slots = 2;
    // Reads slots when the layout runs, so raising the number later takes effect the next time the
    // document is built.
    const doc::Layout layout{[&](doc::Element& root) {
        for (int slot = 0; slot < slots; ++slot) root.AddNew()->AddClass("icon");
    }};
    Node& node = Build([&](Node& root) {
        root.Add<doc::Document>(layout).panelSettings->referenceDpi = 96;
        auto& overlay = root.Add<InteractiveIconsUiOverlay>();
        overlay.showIconsOnStart = overlay.overrideIconSizeInLayout = true;
    });
    // Fetched anew for each check, so that after the node was switched off and on the checks look
    // at the current tree.
    const auto root = [&] { return node.Get<doc::Document>()->Root(); };
    const auto filledWhenShown = [&] {
        EXPECT_TRUE(WaitUntil([&] { return root()->style.visibility == doc::Visibility::Visible; }));
        return std::ranges::count_if(
            root()->Children(), [](const auto& icon) { return icon->style.backgroundImage.has_value(); });
    };
    EXPECT_EQ(filledWhenShown(), 2);
    EXPECT_NEAR(root()->Children()[0]->style.width->value, 56.7, 0.1);

    slots = 5;
    node.SetActive(false);
    node.SetActive(true);
    // Five slots are there now, but the overlay still fills only two. UnloadAll followed by
    // ShowAll makes it choose again, and then four are filled, one for each game, while the fifth
    // slot stays empty because no app may appear twice.
    EXPECT_EQ(filledWhenShown(), 2);
    root()->Children()[1]->Click();
    RunFrames(4);
    EXPECT_THAT(Store().record.Calls(), ElementsAre(HasSubstr("parcels")));

    InteractiveIconsUiOverlay::Instance()->UnloadAll();
    InteractiveIconsUiOverlay::Instance()->ShowAll();
    EXPECT_EQ(filledWhenShown(), 4);
}

TEST_F(DisplaysTest, TheSafeAreaKeepsClearOfTheCoveredEdges) {
    engine::App().screen.dpi = 320;
    engine::App().screen.unsafeMargins = {.left = 80, .bottom = 20};
    const auto area = std::make_shared<SafeArea>(std::make_shared<doc::PanelSettings>());
    // Raised by hand, as the area is not part of a document here. At this density the margins are
    // halved: 80 on the left becomes 40 and 20 at the bottom becomes 10.
    area->GeometryChanged.Raise();
    EXPECT_EQ(area->style.margin, (doc::Sides<float>{40, 0, 0, 10}));
}

TEST_F(DisplaysTest, TheMockReportsItsButtonAndLeaves) {
    const Ref<Node> node = Build([&](Node& root) {
        root.Add<doc::Document>(doc::Layout{[](doc::Element& tree) { tree.AddNew<doc::Button>("Close"); }});
        root.Add<MockUI::FullScreenHideMoreGamesMock>().Clicked.Subscribe(
            nullptr, [&] { events.push_back("Clicked"); });
    });
    node->Get<doc::Document>()->Root()->Find<doc::Button>()->Click();
    RunFrames();
    EXPECT_THAT(events, ElementsAre("Clicked"));
    // The reference turns empty once its node is destroyed, which shows that the mock removed
    // itself after the click.
    EXPECT_FALSE(node);
}

TEST_F(DisplaysTest, AClickedSquareMovesOnAfterItsDelayUnlessItWasHidden) {
    Start();
    const auto square = Service().GetAd<EmbeddedSquare>();
    Follow(*square);
    EXPECT_THROW(square->Show(), base::NotSupportedException);
    EXPECT_THROW(square->Show(target, nullptr, [](auto&) {}), base::ArgumentNullException);
    square->Show(target, Build([](Node&) {}), [&](auto&) { events.push_back("Handler"); });
    square->Click();
    // A second click on the same creation reports nothing. The pair of runs below places the move
    // to the next creation between 0.4 and 0.6 seconds after the click.
    square->Click();
    RunSeconds(0.4);
    EXPECT_EQ(square->DisplayedAdInfo()->promotedAppName, "Pippin's Orchard");
    RunSeconds(0.2);
    EXPECT_EQ(square->DisplayedAdInfo()->promotedAppName, "Orbit Parcels");
    EXPECT_FALSE(square->DisplayedAdInfo()->alreadyClicked);

    square->Click();
    square->Hide();
    // Long enough for the move to have happened. The missing third "Shown" in the list shows that
    // Hide called it off.
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("Shown", "Clicked", "Shown", "Clicked", "Handler", "Hidden"));
    EXPECT_THROW(square->Hide(), base::InvalidOperationException);
}

TEST_F(DisplaysTest, ASquareStaysClickableWithoutAService) {
    Configure(R"({"CrossPromo": {"embeddedSquareConfiguration": {"behaviourOnClick": "DoNothing"}}})");
    Start();
    const auto square = Service().GetAd<EmbeddedSquare>();
    Follow(*square);
    // The square outlives the service it came from, and its clicks must still be reported without
    // one.
    Core::Deinitialize();
    square->Click();
    square->Click();
    EXPECT_THAT(events, ElementsAre("Clicked", "Clicked"));
}

#if HAS_VIDEO

TEST_F(DisplaysTest, TheSamplePlaysOneSquareAfterAnother) {
    Ref<engine::Image> image;
    Node& node = Build([&](Node& root) {
        image = root.Add<Samples::EngineNativeAdVideoPlayer>().rawImage = root.Add<engine::Image>();
    });
    EXPECT_FALSE(image->IsEnabled());
    Start();
    EXPECT_TRUE(image->IsEnabled());
    // Holds the texture itself, so that later checks can tell new pixels from a new texture: both
    // squares are drawn into this one.
    const auto picture = image->sprite.texture;
    const engine::Bitmap early = picture->Pixels();
    EXPECT_GT(early.At(2, 2).g, early.At(2, 2).b + 0.1f) << "the orchard is green";
    RunSeconds(0.5);
    EXPECT_TRUE(picture->Pixels().pixels != early.pixels);

    // Together with the half second above this passes the end of the four-second clip, so the
    // second square is playing and a second impression has been sent.
    RunSeconds(4);
    EXPECT_GT(picture->Pixels().At(2, 2).b, picture->Pixels().At(2, 2).g + 0.1f) << "space is blue";
    EXPECT_EQ(Requests("/track/impression"), 2);

    // With every game installed there is nothing left to promote when the current clip ends, and
    // the image is switched off. Emptying the list brings it back within a few frames.
    Store().installed = {"example.forecourt.pippin", "example.forecourt.parcels", "example.forecourt.bakery",
                         "example.forecourt.tugboat"};
    RunSeconds(4);
    EXPECT_FALSE(image->IsEnabled());
    Store().installed = {};
    RunFrames(3);
    EXPECT_TRUE(image->IsEnabled());
    node.DestroyNow();
    RunFrames();
    // Only the test's own pointer is left, so neither the player nor the image keeps the texture
    // alive after the node is gone.
    EXPECT_EQ(picture.use_count(), 1);
}

TEST_F(DisplaysTest, ASceneShowsAPlayingSquareAndAnAnimatedIcon) {
    engine::App().screen = {320, 180};
    const auto place = [](Node& canvas, const char* name, engine::Vec2 centre) -> Node& {
        engine::RectTransform& rect = engine::AddRect(canvas, name);
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition(centre);
        return rect.GetNode();
    };
    Build([&](Node& root) {
        root.Add<engine::Canvas>(engine::Canvas::OnScreen{{320, 180}});
        Node& square = place(root, "Square", {-80, 0});
        square.Add<Samples::EngineNativeAdVideoPlayer>().rawImage = square.Add<engine::Image>();
        Node& icon = place(root, "Icon", {80, 0});
        auto& display = icon.Add<InteractiveIconsUiSingleDisplay>();
        display.image = icon.Add<engine::Image>();
        display.canvasGroup = icon.Add<engine::CanvasGroup>();
    });
    engine::Offscreen screen(engine::Smoothing::Off);
    // The middle of each display, which is where the shipped creatives move.
    const auto look = [&] {
        screen.Draw();
        const engine::Bitmap picture = screen.Read();
        std::array<std::vector<engine::Color>, 2> seen;
        for (int y = 60; y < 120; y += 4) {
            for (int x = 50; x < 110; x += 4) {
                seen[0].push_back(picture.At(x, y));
                // The displays sit 80 to the left and right of the centre, 160 apart, so one
                // offset gives the matching point on the icon. On the 320 wide screen the square
                // covers x from 30 to 130, and the samples from 50 to 106 keep well inside it.
                seen[1].push_back(picture.At(x + 160, y));
            }
        }
        return seen;
    };
    // Drawn before the service starts, as the picture of an empty scene that the later ones are
    // compared with.
    const auto nothing = look();
    Start();
    ASSERT_TRUE(WaitUntil([&] { return look()[1] != nothing[1]; }));
    const auto early = look();
    EXPECT_NE(early[0], nothing[0]) << "the square shows";
    RunSeconds(0.6);
    const auto later = look();
    EXPECT_NE(later[0], early[0]) << "the square plays";
    EXPECT_NE(later[1], early[1]) << "the icon moves";
}

TEST_F(DisplaysTest, AManualSquareLoopsOrHides) {
    Start();
    for (const bool loops : {true, false}) {
        const auto square = Service().GetAd<EmbeddedSquare>();
        square->AutoDisplayNextCreation = false;
        square->LoopCreationInManualMode = loops;
        Follow(*square);
        Node& host = Build([](Node&) {});
        square->Show(target, host, [](auto&) {});
        // Half a second past the end of the clip, where a looping square is playing again and the
        // other has hidden. Looping raises no further "Shown", so the two passes give only one
        // each.
        RunSeconds(4.5);
        EXPECT_EQ(host.Get<engine::VideoPlayer>() && host.Get<engine::VideoPlayer>()->IsPlaying(), loops);
    }
    EXPECT_THAT(events, ElementsAre("Shown", "Shown", "Hidden"));
}

TEST_F(DisplaysTest, AVideoGivesEveryFrameAndOtherFilesAreRefused) {
    const auto stream = engine::OpenVideoFile(Shipped("square.mp4"));
    std::vector<double> ends;
    while (const auto end = stream->DecodeFrame()) ends.push_back(*end);
    // 96 frames over 4 seconds make 24 a second. Each number is the time at which its frame ends,
    // so the last one equals the length of the clip.
    EXPECT_EQ(ends.size(), 96);
    EXPECT_NEAR(ends.back(), 4, 0.001);

    // The playlist points to a clip that opens by itself, so it is refused for being a playlist
    // and not for what it leads to.
    const std::string playlist = folder + "/list.m3u8";
    engine::WriteFileDurably(playlist, "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\n" +
                                           Shipped("square.mp4") + "\n#EXT-X-ENDLIST\n");
    for (const std::string& path : {playlist, Shipped("icon.gif"), Shipped("missing.mp4")})
        EXPECT_FALSE(engine::OpenVideoFile(path)) << path;
}

#endif

}  // namespace
}  // namespace tests
