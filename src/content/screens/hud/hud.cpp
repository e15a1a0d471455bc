/*
 * Builds the heads-up display: a column of cards at the left, action buttons at the right, a hold
 * ring, a washing card, and the counters with their save warning. The helpers follow one pattern:
 * make a node, attach a game component, give it the labels, bars and nodes it works on, and return
 * it for the manager to keep. AddHud and AddCounters are separate so that other screens can be
 * layered between them. Positions are tied together by shared constants, so a change to one card's
 * size usually moves its neighbours' places too.
 */
#include "content/screens/hud/hud_layouts.h"
#include "content/ui/kit.h"
#include "game/hud/progress_bar.h"
#include "game/hud/save_views.h"
#include "game/hud/status_views.h"
#include "game/manager/game_manager.h"
#include "game/screens/actions_screen.h"
#include "game/screens/dialogs/next_delivery_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/washing_progress_ui.h"

namespace content {
namespace {

using namespace ui;

/// The top strip, which the shop leaves free, and the column of cards under its left end.
constexpr float Edge = 20;
constexpr float StripHeight = 80;
constexpr Span Strip = Top(15, StripHeight);
constexpr float ColumnWidth = 372;
constexpr Span Column = Left(Edge, ColumnWidth);

// The number of button slots, made once when the HUD is built. It also sets the height of the bar.
constexpr int ActionCount = 4;
constexpr float ActionWidth = 340;
constexpr float ActionHeight = HudActionHeight;
constexpr float ActionSpacing = 16;
/// Under the counters, where the end of the day is offered at night, and so the foot of the right column.
constexpr float EndDayTop = HudEndDayTop;
// The strip ends at 15 + 80 = 95, which leaves 20 units above the button at 115. The offset
// changes sign here because a distance down from the top is stored as negative. The build stops if
// the strip ever grows into the button.
static_assert(-Strip.position + Strip.size <= EndDayTop);
/// The bar's foot, as a share of the screen's height. Seated at the till, the view shows the belt below
/// it on a screen of any shape, and the goods that land at its right end stay free to tap.
constexpr float ActionBarFoot = 1.f / 3;

Node& AddGlass(Node& parent, std::string name, const ui::Place& place) {
    return AddPanel(parent, std::move(name), place, color::Glass).GetNode();
}

// Works for straight bars and rings alike, since it needs just the fill image. The component lives
// on the fill's own node, so it comes and goes with it.
game::ProgressBar& AsProgressBar(engine::Image& fill) {
    auto& bar = fill.GetNode().Add<game::ProgressBar>();
    bar.ImageFill = fill;
    return bar;
}

void AddCalendar(Node& hud) {
    // Starts 12 units after the square settings button: 20 + 80 + 12 = 112. The width is what
    // remains of the column, 392 - 112 = 280, so the right edge lines up with the cards below.
    constexpr float Start = Edge + StripHeight + 12;
    Node& card = AddGlass(hud, "Calendar", {Left(Start, Edge + ColumnWidth - Start), Strip});
    AddIcon(card, {Left(18, 46), Middle(46)}, "schedule", color::AccentText);
    auto& calendar = card.Add<game::CalendarView>();
    calendar.dayLabel = AddText(card, {Wide(78, 12), Top(6, 28)}, type::Strong.Sized(21).In(color::Muted));
    calendar.hourLabel = AddText(card, {Wide(78, 12), Bottom(5, 46)}, type::Heading.Sized(34));
}

game::StoreLevelView& AddLevel(Node& hud) {
    // The cards are stacked by hand with gaps of 12: the strip ends at 95, this card runs from 107
    // to 191, and the delivery panel begins at 203. A new height here means a new top there.
    Node& card = AddGlass(hud, "StoreLevel", {Column, Top(107, 84)});
    AddIcon(card, {Left(17, 50), Middle(50)}, "star", color::Money);
    auto& level = card.Add<game::StoreLevelView>();
    level.label = AddText(card, {Wide(80, 20), Top(8, 40)}, type::Strong.Sized(28));
    level.progress = AsProgressBar(AddBar(card, {Wide(80, 24), Bottom(16, 16)}, color::Money));
    return level;
}

/// A notice over the panel's buttons.
engine::View& AddDeliveryNotice(Node& panel, const ui::Place& place, const char* name, engine::Color color,
                                const char* icon, const char* key) {
    // The notice is a view of its own, so it can be shown and hidden apart from the panel that
    // holds it.
    Node& notice = AddView(panel, name, place);
    MakePanel(notice, color, ControlRadius);
    AddIcon(notice, {Left(16, 42), Middle(42)}, icon);
    AddCaption(notice, {Wide(68, 12), Tall(2)}, type::Strong.Sized(28), key);
    return *notice.Get<engine::View>();
}

game::NextDeliveryScreen& AddDelivery(Node& hud) {
    Node& panel = AddView(hud, "NextDelivery", {Column, Top(203, 160)});
    MakePanel(panel, color::Glass);
    auto& screen = panel.Add<game::NextDeliveryScreen>();
    AddIcon(panel, {Left(19, 46), Top(14, 46)}, "local_shipping", palette::Orange);
    screen.TimeLabel =
        AddText(panel, ui::Place{Wide(80, 14), Top(14, 46)}.AboutMiddle(), type::Strong.Sized(28));

    const Span row = Bottom(14, TouchSize + 2);
    // Each button takes half the row, with 14 units at the outer side and 6 at the inner. In a
    // column 372 wide that gives 186 - 20 = 166 for each, and 12 between them.
    engine::Button& premium = AddButton(panel, "DeliveryPremiumButton", {Share(0, 0.5f, 14, 6), row},
                                        {.icon = "fast_forward", .tone = tone::Premium, .textSize = 28});
    premium.Clicked.Subscribe(&screen, &game::NextDeliveryScreen::SpeedUpPremium);
    screen.premiumSpeed = premium.GetNode();
    // The button is made without a key, and its caption goes to the screen, which writes the price
    // there.
    screen.premiumPrice = CaptionOf(premium);

    engine::Button& video =
        AddButton(panel, "DeliveryVideoButton", {Share(0.5f, 1, 6, 14), row},
                  {.key = "HUD_AD", .icon = "ondemand_video", .tone = tone::Video, .textSize = 28});
    video.Clicked.Subscribe(&screen, &game::NextDeliveryScreen::SpeedUpAdvert);
    screen.advertSpeed = video.GetNode();
    // Both notices take the same row as the two buttons, with the same outer margin of 14, and are
    // added after them. A visible notice therefore covers the pair exactly.
    screen.DeliveryReady =
        AddDeliveryNotice(panel, {Wide(14), row}, "DeliveryReady", Darker(palette::Green, 0.15f),
                          "check_circle", "HUD_DELIVERY_READY");
    screen.DeliveryWaiting =
        AddDeliveryNotice(panel, {Wide(14), row}, "DeliveryWaiting", Darker(palette::Orange, 0.15f),
                          "hourglass_top", "HUD_DELIVERY_WAITING");
    return screen;
}

game::ActionButton& AddAction(Node& bar) {
    engine::Button& button = AddButton(bar, "ActionButton", Height(ActionHeight), {});
    auto& action = button.GetNode().Add<game::ActionButton>();
    // The button has no text of its own. The component gets the caption, so one slot can serve
    // different actions.
    action.ActionName = CaptionOf(button);
    button.Clicked.Subscribe(&action, &game::ActionButton::PerformAction);
    return action;
}

game::ActionsScreen& AddActions(Node& hud) {
    Node& node = AddView(hud, "Actions");
    auto& screen = node.Add<game::ActionsScreen>();

    // Above the second stick.
    constexpr Span Rise{ActionBarFoot, ActionBarFoot, 0, 0, ActionCount * (ActionHeight + ActionSpacing)};
    // The span is 4 * (96 + 16) = 448 units high. Four buttons need 4 * 96 + 3 * 16 = 432, so the
    // full set fits with one gap to spare, whatever the screen's height.
    Node& bar = AddGroup(node, "ActionBar", {Right(Edge, ActionWidth), Rise});
    // Packs the buttons towards the end of the span, which is the foot of the bar.
    MakeColumn(bar, ActionSpacing, engine::Align::End);
    for (int i = 0; i < ActionCount; ++i) screen.ActionButtons.emplace_back(AddAction(bar));
    bar.SetActive(false);
    screen.ActionContainer = bar;

    // Hung on the view and not in the bar, so hiding the bar leaves it alone. It ends at 115 + 96
    // = 211, the foot that the header gives to panels opening on the right.
    engine::Button& endDay =
        AddButton(node, "EndDayButton", {Right(Edge, ActionWidth), Top(EndDayTop, ActionHeight)},
                  {.key = "HUD_END_DAY", .icon = "bedtime", .tone = palette::Blue});
    // The manager is looked up when the button is pressed, not while the layout is built, so it
    // need not exist yet at this point.
    endDay.Clicked.Subscribe(&screen, [] { game::GameManager::Instance()->EndDay(); });
    endDay.GetNode().SetActive(false);
    screen.EndDayAction = endDay.GetNode();
    return screen;
}

game::HoldControl& AddHoldRing(Node& hud) {
    Node& node = AddGroup(hud, "HoldRing", Size(140, 140));
    auto& hold = node.Add<game::HoldControl>();
    // The ring is a child of the node that is switched off below, so turning that one node on
    // brings the progress with it.
    hold.progress = AsProgressBar(AddRing(node, {}, 16));
    node.SetActive(false);
    return hold;
}

game::WashingProgressUI& AddWashingProgress(Node& hud) {
    Node& card = AddView(hud, "WashingProgress", {Middle(680), Bottom(110, 132)});
    MakePanel(card, color::Glass);
    AddCaption(card, {Wide(96, 24), Top(14, 46)}, type::Body.Sized(28), "HUD_WASH_HOW");
    AddIcon(card, {Left(22, 54), Middle(54)}, "local_car_wash", palette::Sky);
    auto& progress = card.Add<game::WashingProgressUI>();
    progress.uiView = card.Get<engine::View>();
    // Handed over as a bare image, without the ProgressBar that the level card and the hold ring
    // use. The bar stops 144 units from the right edge: 24 of margin, 108 for the percentage and a
    // gap of 12.
    progress.fillImage = AddBar(card, {Wide(96, 144), Bottom(28, 26)}, palette::Sky);
    progress.fillLabel = AddText(card, {Right(24, 108), Bottom(11, 60)}, type::Heading.Right(), "0%");
    return progress;
}

}  // namespace

void AddHud(Node& canvas, game::MainUIManager& screens) {
    Node& hud = AddGroup(canvas, "Hud");
    AddButton(hud, "SettingsButton", {Left(Edge, StripHeight), Strip},
              {.icon = "settings", .tone = tone::Hud, .radius = CardRadius, .textSize = 38})
        .Clicked.Subscribe(&screens, &game::MainUIManager::ShowSettings);
    AddCalendar(hud);
    screens.StoreLevel = AddLevel(hud);
    screens.DeliveryScreen = AddDelivery(hud);
    screens.ActionsScreen = AddActions(hud);
    screens.HoldControl = AddHoldRing(hud);
    screens.WashingProgress = AddWashingProgress(hud);
}

namespace {

/// A quiet sign under the counters, beside the place of the end of the day: the strip above is the tutorial's
/// while it sets a goal.
void AddSaveWarning(Node& parent) {
    constexpr float Width = 270;
    constexpr float Height = 52;
    // Lives on the parent, because both the sign and the notice start inactive and the component
    // has to outlast them.
    auto& warning = parent.Add<game::SaveWarning>();
    // Stands 20 + 340 + 12 = 372 units from the right edge, clear of the button that ends the day.
    // Its top is 115 + (96 - 52) / 2 = 137, so both share the same middle line at 163.
    Node& sign = AddGlass(
        parent, "SaveWarning",
        {Right(Edge + ActionWidth + 12, Width), Top(EndDayTop + (ActionHeight - Height) / 2, Height)});
    AddIcon(sign, {Left(14, 32), Middle(32)}, "sync_problem", color::Bad);
    AddCaption(sign, {Wide(54, 14), Tall()}, type::Strong.Sized(24).In(color::Muted), "HUD_NOT_SAVED")
        .style.wrap = false;
    sign.SetActive(false);
    warning.sign = sign;

    // Under it, as wide as the counters above, for the one cause that the player must act on.
    constexpr float NoticeWidth = 460;
    constexpr float NoticeHeight = 128;
    // The sign ends at 137 + 52 = 189 and this begins at 115 + (96 + 52) / 2 + 10 = 199, 10 units
    // lower.
    Node& notice = AddGlass(parent, "SaveTakenNotice",
                            {Right(Edge + ActionWidth + 12, NoticeWidth),
                             Top(EndDayTop + (ActionHeight + Height) / 2 + 10, NoticeHeight)});
    AddCaption(notice, {Wide(18, 18), Tall(12, 12)}, type::Body.Sized(24).In(color::Text).FromTop(),
               "HUD_NOT_SAVED_TAKEN");
    notice.SetActive(false);
    warning.takenNotice = notice;
}

}  // namespace

void AddCounters(Node& canvas, game::MainUIManager& screens) {
    constexpr float PremiumWidth = 164;
    constexpr float DollarsWidth = 284;
    AddSaveWarning(canvas);
    // The group is 284 + 12 + 164 = 460 units wide, the figure that NoticeWidth repeats by hand,
    // so the two must change together. One card hangs from the left end and the other from the
    // right, which leaves the 12 between them.
    Node& node = AddGroup(canvas, "Counters", {Right(Edge, DollarsWidth + 12 + PremiumWidth), Strip});
    auto& counters = node.Add<game::CurrencyCounters>();
    const Type figures = type::Heading.Sized(36);

    Node& dollars = AddGlass(node, "Dollars", {Left(0, DollarsWidth), Tall()});
    AddPicture(dollars, {Left(16, 52), Middle(52)}, DollarSprite());
    counters.Dollars = AddText(dollars, {Wide(74, 22), Tall()}, figures.Right());
    // A long sum has to stay on one line, as the strip has no height for a second.
    counters.Dollars->style.wrap = false;

    Node& premium = AddGlass(node, "Premium", {Right(0, PremiumWidth), Tall()});
    counters.PremiumCurrency = AddText(premium, Inset(10), figures.Centered());
    counters.PremiumCurrency->style.wrap = false;
    screens.CurrencyCounters = counters;
}

}  // namespace content
