/*
 * Draws a loaded Page, either as a fullscreen layer or as a banner strip. FillPage puts a Showing
 * on the layer to keep the time, then builds a window that holds a list of games or a single
 * creative, with a countdown for rewarded pages. Clicks and closing go out through PageHandlers;
 * those callbacks are copied into the widgets, because the page and handlers passed in are only
 * borrowed for the build. Closing hands back whether the creative had ended.
 */
#include "standins/web_view/page_screens.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/video/video_player.h"
#include "standins/ui/modal_layer.h"
#include "standins/ui/widgets.h"

namespace standins {
namespace {

using namespace ui;
using engine::Font;

constexpr float Margin = 40;
constexpr float HeaderHeight = 128;
constexpr float FooterHeight = 64;
// Fixed size of the texture that video frames are drawn into. It is 16:9, like the creative's area
// in the window.
constexpr int VideoWidth = 768;
constexpr int VideoHeight = 432;
/// How long a creative without a playable video counts as running.
constexpr double StillSeconds = 5;

/// Keeps the time of a creative, and plays its video if it has one.
class Showing final : public engine::Component {
public:
    explicit Showing(const std::string& mediaPath) : video(engine::VideoPlayback::Open(mediaPath)) {
        // Passes the picture to the playback before the first frame, because the creative is built
        // with it straight away.
        if (video) video->Advance(0, *picture);
    }

    base::Event<> Advanced;

    /// Empty without a video.
    engine::Sprite Picture() const { return {video ? picture : nullptr}; }
    bool HasEnded() const { return video ? video->HasEnded() : elapsed >= StillSeconds; }
    // Falls back to five seconds when the video gives no duration, so the result is above zero and
    // the countdown can divide by it.
    double Length() const { return video && video->Duration() > 0 ? video->Duration() : StillSeconds; }
    // Capped, so a clock that runs on after the end still gives at most the full length.
    double Position() const { return std::min(video ? video->Position() : elapsed, Length()); }

private:
    void OnFrame() override {
        // Unscaled time keeps the creative running when the game has slowed or stopped its own
        // clock.
        elapsed += engine::Time().unscaledDelta;
        if (video) video->Advance(engine::Time().unscaledDelta, *picture);
        // Raised last, so subscribers read the new position.
        Advanced.Raise();
    }

    std::optional<engine::VideoPlayback> video;
    std::shared_ptr<engine::Texture> picture =
        std::make_shared<engine::Texture>(engine::Bitmap(VideoWidth, VideoHeight));
    double elapsed = 0;
};

/// Empty unless the file is a readable picture, whatever its name.
engine::Sprite LoadPicture(const std::string& path) try {
    auto bitmap = engine::DecodeImage(path.empty() ? "" : engine::ReadFile(path).value_or(""));
    return {bitmap ? std::make_shared<engine::Texture>(std::move(*bitmap)) : nullptr};
} catch (const engine::IoError&) {
    return {};
}

/// The picture, or without one the game's icon on its colour.
engine::Image& AddArtwork(Node& parent, std::string name, const Place& place, const PageCard& card,
                          engine::Sprite picture = {}) {
    engine::Image& plate =
        AddPanel(parent, std::move(name), place, picture ? engine::colors::White : card.color, 24);
    plate.sprite = picture;
    if (picture) return plate;
    // The icon takes the middle 64 percent of the plate: about 87 units on a tile of 136.
    auto& icon = AddPanel(plate.GetNode(), "Icon", {Share(0.18f, 0.82f), Share(0.18f, 0.82f)},
                          engine::colors::White, 0);
    icon.sprite = engine::EmojiSprite(card.icon);
    icon.keepAspect = true;
    // Without a sprite the icon's image would be a plain white square.
    icon.SetEnabled(static_cast<bool>(icon.sprite));
    return plate;
}

// The Button is a control too, so the image becomes a stop for the arrow keys when it is on a
// ModalLayer.
void MakeClickable(engine::Image& image, std::function<void()> clicked) {
    image.catchesPointer = true;
    image.GetNode().Add<engine::Button>().Clicked.Subscribe(&image, std::move(clicked));
}

void AddTitles(Node& parent, Span across, const PageCard& card, float top, float descriptionHeight) {
    // The texts come from the page, so markup in them is shown as written.
    AddText(parent, {across, Top(top, 60)}, {42, Font::ExtraBold}, card.title).style.rich = false;
    AddText(parent, {across, Top(top + 60, descriptionHeight)}, {29, Font::Regular, color::Muted},
            card.description)
        .style.rich = false;
}

void AddCreative(Node& body, const Page& page, const engine::Sprite& video, const PageHandlers& handlers) {
    // A single creative stands for the whole page, so the click names no app.
    const auto click = [clicked = handlers.clicked] { clicked(nullptr); };
    // The body is 1200 - 2 x 40 = 1120 wide and 960 - 128 - 64 = 768 high. At 1120 x 630 the
    // creative is 16:9, and with the strip of 112 below it a gap of 26 remains.
    MakeClickable(AddArtwork(body, "Creative", {Wide(), Top(0, 630)}, page,
                             video ? video : LoadPicture(page.mediaPath)),
                  click);
    Node& strip = AddGroup(body, "Game", {Wide(), Bottom(0, 112)});
    AddArtwork(strip, "Tile", {Left(0, 112), Tall()}, page);
    AddTitles(strip, Wide(136, 300), page, 2, 46);
    AddButton(strip, "AdVisitButton", {Right(0, 280), Middle(92)}, ui::Wording("AD_GET_IT"))
        .Clicked.Subscribe(&strip, click);
}

void AddAppList(Node& body, const std::vector<PageApp>& apps, const PageHandlers& handlers) {
    if (apps.empty())
        AddText(body, {}, {36, Font::Bold, color::Muted, engine::Align::Center},
                ui::Wording("AD_ALL_GAMES_OWNED"));
    // Covers the whole body, so a press between two rows is caught as well.
    AddPanel(body, "Hold", {}, engine::Color()).catchesPointer = true;
    body.Add<engine::ClipRect>();
    Node& list = AddGroup(body, "Games", {Wide(), Top(0, 0)});
    auto& scroll = body.Add<engine::ScrollView>();
    scroll.content = RectOf(list);
    scroll.barColor = color::Raised;
    auto& column = list.Add<engine::StackLayout>();
    column.spacing = 20;
    // The list starts with no height and takes that of its rows. Four games need 4 x 176 + 3 x 20
    // = 764 and fit into the 768; a fifth makes it 960 and the list scrolls.
    column.fitContent = true;
    for (const PageApp& app : apps) {
        Node& row = AddPanel(list, app.id, Height(176), color::Card).GetNode();
        AddArtwork(row, "Tile", {Left(20, 136), Middle(136)}, app);
        AddTitles(row, Wide(184, 280), app, 28, 56);
        // The lambda keeps its own copy of the app, as the page may be gone by the time of the
        // click. The pointer it passes is to that copy and is good for the duration of the call.
        AddButton(row, "AdVisitButton", {Right(28, 230), Middle(88)}, ui::Wording("AD_GET_IT"))
            .Clicked.Subscribe(&row, [app, clicked = handlers.clicked] { clicked(&app); });
    }
}

void AddCountdown(Node& window, engine::Label& heading, Showing& showing) {
    Node& track = AddPanel(window, "Track", {Wide(Margin), Bottom(26, 14)}, color::Well, Round).GetNode();
    engine::Image& bar = AddPanel(track, "RewardBar", {}, color::Accent, Round);
    bar.fill = engine::Fill::Horizontal;
    heading.color = color::AccentText;
    const auto update = [&] {
        // Keeps the bar just short of full until the creative has really ended, since a video's
        // position can reach its length before that. Halfway through five seconds the bar stands
        // at 0.4995.
        constexpr double AlmostFull = 0.999;
        // Rounds up and stops at 1, so the text never promises the reward in 0 seconds. At 4.2 of
        // 5 seconds it says 1.
        const int secondsLeft = std::max(1, base::CeilToInt(showing.Length() - showing.Position()));
        bar.SetFillAmount(
            static_cast<float>(showing.HasEnded() ? 1 : AlmostFull * showing.Position() / showing.Length()));
        heading.SetText(showing.HasEnded() ? ui::Wording("AD_REWARD_EARNED")
                                           : base::Format(ui::Wording("AD_REWARD_IN"), secondsLeft));
    };
    // Fills in the bar and text at once, rather than leaving them blank until the first frame.
    update();
    showing.Advanced.Subscribe(&bar, update);
}

void FillPage(ModalLayer& layer, const Page& page, PageKind kind, const PageHandlers& handlers) {
    const bool isCatalogue = kind == PageKind::MoreGames;
    // Created for a list of games too, although its picture is not shown there: the countdown and
    // the closing result depend on it.
    auto& showing = layer.GetNode().Add<Showing>(page.mediaPath);
    Node& window = AddWindow(layer.GetNode(), Size(1200, 960));
    const Type headingType = isCatalogue ? Type{52, Font::ExtraBold} : Type{32, Font::Bold, color::Muted};
    auto& heading = AddText(window, {Wide(Margin, 140), Top(24, 80)}, headingType,
                            isCatalogue ? page.title : ui::Wording("AD_LABEL"));
    heading.style.rich = false;

    Node& body = AddGroup(window, "Page", {Wide(Margin), Tall(HeaderHeight, FooterHeight)});
    // Games on the page take the place of the creative, whatever the kind. A catalogue gets the
    // list even when it is empty, to show the text for that case.
    isCatalogue || !page.apps.empty() ? AddAppList(body, page.apps, handlers)
                                      : AddCreative(body, page, showing.Picture(), handlers);
    if (kind == PageKind::Rewarded) AddCountdown(window, heading, showing);

    const auto close = [&layer, &showing, closed = handlers.closed] {
        // Must be read before the layer closes, because Close destroys the node that Showing sits
        // on. Closing a rewarded page early gives false.
        const bool watched = showing.HasEnded();
        layer.Close();
        closed(watched);
    };
    AddIconButton(window, "AdCloseButton", {Right(Margin, 80), Top(24, 80)}, "close")
        .Clicked.Subscribe(&layer, close);
    // Escape does the same as the close button, with the same result.
    layer.EscapePressed.Subscribe(&layer, close);
}

}  // namespace

void ShowFullscreenPage(const Page& page, PageKind kind, const PageHandlers& handlers) {
    // The scene is not paused, since Showing counts in a frame hook and the countdown would stand
    // still if that were held back.
    ModalLayer::Open("FullscreenAd", false,
                     [&](ModalLayer& layer) { FillPage(layer, page, kind, handlers); });
}

engine::Node& ShowBannerPage(const Page& page, std::function<void()> clicked) {
    // Over the game's canvas at 0, but far below the modal layers, which start at 10000.
    constexpr float AboveTheGame = 50;
    // 320 x 50 pixels in the default window.
    constexpr Place Strip{Middle(480), Bottom(8, 75)};
    const auto build = [&](Node& root) {
        engine::Image& banner = AddArtwork(MakeScreenCanvas(root, AboveTheGame), "BannerVisitButton", Strip,
                                           page, LoadPicture(page.mediaPath));
        banner.cornerRadius = 14;
        MakeClickable(banner, clicked);
    };
    // The caller gets the root node and takes the banner down by destroying it.
    return engine::Instantiate({"BannerAd", build});
}

}  // namespace standins
