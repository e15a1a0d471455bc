/*
 * Builds three covers from one recipe, AddCover, which makes a view with a backdrop, a badge and a
 * caption, and stores them in the manager. The day's end gets its own screen component, while the
 * other two are kept as plain views. The loading cover comes last, so it lies in front of the
 * others, and it also carries the hidden panel that explains an unreadable save.
 */
#include "content/screens/hud/hud_layouts.h"
#include "content/ui/kit.h"
#include "engine/canvas/localized_label.h"
#include "game/hud/save_views.h"
#include "game/screens/base_ui_screen.h"
#include "game/screens/main_ui_manager.h"

namespace content {
namespace {

using namespace ui;

/// A screen that hides the game and stops the pointer, showing an icon over a line.
Node& AddCover(Node& canvas, std::string name, engine::Color ground, std::string icon, std::string key) {
    Node& cover = AddView(canvas, std::move(name));
    AddBackdrop(cover).color = ground;
    AddBadge(cover, {Middle(180), Middle(180, 70)}, std::move(icon));
    AddCaption(cover, {Middle(1200), Middle(90, -90)}, type::Title.Centered(), std::move(key));
    return cover;
}

/// Over the loading cover, which then stays: why the game cannot start, and the way out.
void AddSaveProblem(Node& cover) {
    constexpr float TextWidth = 1400;
    // The component sits on the cover and not on the panel, because the panel starts inactive and
    // the component has to be there to turn it on.
    auto& view = cover.Add<game::SaveProblemView>();
    // Added after the cover's badge and caption, in the same ground colour, so it lies over them
    // once it is shown.
    Node& panel = AddPanel(cover, "SaveProblem", {}, color::Well, 0).GetNode();
    AddBadge(panel, {Middle(160), Middle(160, 300)}, "error", palette::Red);
    // The title is held as a localized label because its text comes from a key. The two texts
    // below have no key and are left for the view to fill.
    view.title = AddCaption(panel, {Middle(TextWidth), Middle(70, 170)}, type::Title.Centered(),
                            "SAVE_UNREADABLE_TITLE")
                     .GetNode()
                     .Get<engine::LocalizedLabel>();
    view.details = AddText(panel, {Middle(TextWidth), Middle(130, 40)}, type::Body.Centered());
    view.remedy =
        AddText(panel, {Middle(TextWidth), Middle(130, -110)}, type::Body.Centered().In(color::Muted));
    AddButton(panel, "QuitButton", {Middle(420), Middle(TouchSize + 8, -260)},
              {.key = "SAVE_UNREADABLE_QUIT", .icon = "logout", .tone = tone::Neutral})
        .Clicked.Subscribe(&view, &game::SaveProblemView::Quit);
    panel.SetActive(false);
    view.panel = panel;
}

}  // namespace

void AddCovers(Node& canvas, game::MainUIManager& screens) {
    screens.DayEndScreen =
        AddCover(canvas, "DayEnd", color::Well, "bedtime", "COVER_DAY_END").Add<game::DayEndScreen>();
    screens.WaitingView =
        AddCover(canvas, "WaitingCover", color::Well.WithAlpha(0.92f), "hourglass_top", "COVER_WAITING")
            .Get<engine::View>();

    screens.BlackFade = AddCover(canvas, "LoadingCover", color::Well, "local_gas_station", "COVER_LOADING")
                            .Get<engine::View>();
    screens.BlackFade->startsVisible = true;
    // Needs BlackFade to be set already, since the panel is hung under that view's node.
    AddSaveProblem(screens.BlackFade->GetNode());
    screens.BlackFade->seconds = 0.4f;
}

}  // namespace content
