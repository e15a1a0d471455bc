/*
 * Builds the three side panels used when serving a customer: giving change from notes and coins,
 * typing a card payment into a terminal, and fueling a car. AddSidePanel makes the frame they
 * share and returns the screen's node, the title and a body. Each builder adds its game component
 * to that node, fills the body from the top and keeps the foot for the action buttons. Input goes
 * to the component's handlers, and the keys and pieces of money have small components of their
 * own.
 */
#include "content/models/money.h"
#include "content/screens/hud/hud_layouts.h"
#include "content/screens/trade/trade_layouts.h"
#include "content/ui/kit.h"
#include "game/screens/trade/fueling_screen.h"
#include "game/screens/trade/give_change_screen.h"
#include "game/screens/trade/terminal_screen.h"

namespace content {
namespace {

using namespace ui;
using engine::Color;

constexpr float Margin = 28;
constexpr float Spacing = 14;
constexpr float ActionHeight = 100;
constexpr Span ActionLine = Bottom(0, ActionHeight);
// Marks the border between coins and notes as well: from 100 cents up, a piece is a note.
constexpr int CentsPerDollar = 100;

/// The side panels keep this far from the screen's foot, and from the HUD's buttons above them.
constexpr float PanelMargin = 32;
/// The least height of a screen canvas.
constexpr float ScreenHeight = 1080;
// Comes to 1080 - 32 - 16 = 1032 less the foot of the HUD's right column. The payment panel of 816
// therefore fits as long as that foot is at 216 or higher up, and the assertion below stops the
// build if the HUD or a panel outgrows this.
constexpr float TallestSidePanel = ScreenHeight - PanelMargin - HudRightColumnFoot - PanelMargin / 2;
constexpr float PaymentPanelHeight = 816;
constexpr float FuelingPanelHeight = 800;
static_assert(PaymentPanelHeight <= TallestSidePanel && FuelingPanelHeight <= TallestSidePanel);
constexpr float KeyHeight = 92;
constexpr float MoneyHeight = 98;

/// A panel in the bottom right corner, which leaves the counter or the car in view.
struct SidePanel {
    Node& screen;
    engine::Label& title;
    Node& body;
};

// Leaves a body that is 560 - 2 * 28 = 504 wide and height - 112 - 28 high, which is 676 for the
// payment panels and 660 for fueling. The sizes used by the three builders have to add up to
// these.
SidePanel AddSidePanel(Node& canvas, std::string name, float height, std::string icon, std::string titleKey) {
    Node& screen = AddView(canvas, std::move(name));
    Node& window = AddWindow(screen, "Window", {Right(PanelMargin, 560), Bottom(PanelMargin, height)});
    // The window is named as the part that pops, while the view itself sits on the surrounding
    // screen node.
    screen.Get<engine::View>()->popped = window;
    constexpr Span Header = Top(Gap, 68);
    AddBadge(window, {Left(Margin, 68), Header}, std::move(icon));
    return {screen,
            AddCaption(window, {Wide(Margin + 88, Margin), Header}, type::Heading, std::move(titleKey)),
            AddGroup(window, "Body", {Wide(Margin), Tall(112, Margin)})};
}

// Both lists are in cents, so one function can make notes and coins. A tray has 676 - 100 - Gap of
// height and five pieces need 5 * 98 + 4 * 14 = 546. A sixth would need 658 and no longer fit.
constexpr int NotesInCents[] = {5000, 2000, 1000, 500, 100};
constexpr int CoinsInCents[] = {50, 25, 10, 5, 1};

// Makes a piece of money that is a button as a whole. Its color, text size and shape follow from
// the amount, so a new amount needs no case here.
Node& AddMoney(Node& tray, const Place& place, int cents) {
    const bool isNote = cents >= CentsPerDollar;
    const std::string name = "Money" + std::to_string(cents);
    const float radius = isNote ? 10 : Round;
    const Color ink = Darker(MoneyColor(cents), 0.65f);
    Node& node =
        AddPanel(tray, name, place, isNote ? Lighter(MoneyColor(cents), 0.5f) : MoneyColor(cents), radius)
            .GetNode();
    engine::Image& rim = AddPanel(node, "Rim", Inset(7), Color(), radius / 2);
    rim.borderWidth = 3;
    rim.borderColor = ink.WithAlpha(0.3f);
    if (isNote) {
        for (const Span side : {Left(Gap, 40), Right(Gap, 40)})
            AddIcon(node, {side, Middle(40)}, "stars", ink.WithAlpha(0.35f));
    }

    auto& change = node.Add<game::ChangeButton>();
    change.Dollars = isNote;
    // The unit depends on Dollars: 2000 gives a note with ChangeVal 20, and 25 gives a coin with
    // ChangeVal 25. The division drops a remainder, so notes must be whole dollars.
    change.ChangeVal = isNote ? cents / CentsPerDollar : cents;
    change.Label = AddText(node, Inset(10), type::Heading.Sized(isNote ? 52 : 32).In(ink).Centered());
    // The lambda keeps its own copy of cents, because it runs after this function has returned.
    change.MoneyTemplate = {name, [cents](Node& model) { BuildMoney(model, cents); }};
    MakeButton(node).Clicked.Subscribe(&change, &game::ChangeButton::GiveChange);
    return node;
}

Node& AddTray(Node& body, std::string name, Span span) {
    Node& tray =
        AddPanel(body, std::move(name), {span, Tall(0, ActionHeight + Gap)}, color::Well, ControlRadius)
            .GetNode();
    // Without stretching, the pieces keep their own width. Coins have to stay as wide as they are
    // high to be round.
    MakeColumn(tray, Spacing, engine::Align::Center).stretchAcross = false;
    return tray;
}

// The key gets no place, since the grid arranges it. A key with an icon has no caption, so its
// Label stays unset.
void AddKey(Node& pad, const std::string& name, game::TerminalButtonType type, int number, const Face& face) {
    engine::Button& button = AddButton(pad, "Key" + name, {}, face);
    auto& key = button.GetNode().Add<game::TerminalButton>();
    key.ButtonType = type;
    key.Number = number;
    if (face.icon.empty()) {
        key.Label = CaptionOf(button);
        // The name serves as the caption as well, except for the dot, whose name is a word.
        key.Label->SetText(type == game::TerminalButtonType::DOT ? "." : name);
    }
    button.Clicked.Subscribe(&key, &game::TerminalButton::HandlePressed);
}

void AddKeypad(Node& body) {
    using enum game::TerminalButtonType;
    // The four rows need 4 * 92 + 3 * 14 = 410 of height, and the room between display and button
    // is 676 - 140 - 100 - Gap.
    Node& pad = AddGroup(body, "Keypad", {Wide(), Tall(140, ActionHeight + Gap)});
    MakeGrid(pad, 3, KeyHeight, Spacing);
    const Face digit{.tone = tone::Neutral, .textSize = 50};
    // The grid is filled in the order of these calls, three to a row: 1 to 9 from the top, then
    // the dot, 0 and backspace. The last row's keys all have the number 0, so they are told apart
    // by their type.
    for (int number = 1; number <= 9; ++number) AddKey(pad, std::to_string(number), NUMBER, number, digit);
    AddKey(pad, "Dot", DOT, 0, digit);
    AddKey(pad, "0", NUMBER, 0, digit);
    AddKey(pad, "Backspace", BACKSPACE, 0, {.icon = "backspace", .tone = tone::Danger, .textSize = 36});
}

/// A sunken display of dollars; gives the label of the number.
engine::Label& AddDollarDisplay(Node& body, const Place& place) {
    Node& display = AddPanel(body, "Display", place, color::Well, ControlRadius).GetNode();
    // The dollar sign is a label of its own, so the returned one holds the number alone and can be
    // set without it.
    AddText(display, {Left(Gap, 50), Tall()}, type::Title.In(color::Muted), "$");
    return AddText(display, {Wide(80, Gap), Tall()}, type::Figure.Sized(76).In(color::AccentText).Right());
}

}  // namespace

game::GiveChangeScreen& BuildGiveChangeScreen(Node& canvas) {
    using game::GiveChangeScreen;
    const auto [root, title, body] =
        AddSidePanel(canvas, "GiveChangeScreen", PaymentPanelHeight, "payments", "TRADE_GIVE_CHANGE");
    auto& screen = root.Add<GiveChangeScreen>();
    // The trays take 350 and 140 of the body's 504, which leaves 14 between them. The two buttons
    // below use the same widths the other way round.
    Node& notes = AddTray(body, "Notes", Left(0, 350));
    // MoneyObjects receives the notes first and then the coins, both from the highest value down,
    // so index 0 is the 50 dollar note and index 9 the 1 cent coin.
    for (const int note : NotesInCents)
        screen.MoneyObjects.emplace_back(AddMoney(notes, Size(314, MoneyHeight), note));
    Node& coins = AddTray(body, "Coins", Right(0, 140));
    for (const int coin : CoinsInCents)
        screen.MoneyObjects.emplace_back(AddMoney(coins, Size(MoneyHeight, MoneyHeight), coin));

    AddButton(body, "ResetChangeButton", {Left(0, 140), ActionLine},
              {.icon = "undo", .tone = tone::Neutral, .textSize = 42})
        .Clicked.Subscribe(&screen, &GiveChangeScreen::ResetChange);
    AddButton(body, "ConfirmChangeButton", {Right(0, 350), ActionLine},
              {.key = "TRADE_CONFIRM", .icon = "check"})
        .Clicked.Subscribe(&screen, &GiveChangeScreen::CofirmChange);
    return screen;
}

game::TerminalScreen& BuildTerminalScreen(Node& canvas) {
    const auto [root, title, body] =
        AddSidePanel(canvas, "TerminalScreen", PaymentPanelHeight, "credit_card", "TRADE_CARD_PAYMENT");
    auto& screen = root.Add<game::TerminalScreen>();
    // The display ends at 118 and the keypad begins at 140.
    screen.Payment = AddDollarDisplay(body, {Wide(), Top(0, 118)});
    AddKeypad(body);
    AddButton(body, "ConfirmPaymentButton", {Wide(), ActionLine},
              {.key = "TRADE_CONFIRM", .icon = "check", .textSize = 38})
        .Clicked.Subscribe(&screen, &game::TerminalScreen::ConfirmPayment);
    return screen;
}

game::FuelingScreen& BuildFuelingScreen(Node& canvas) {
    using game::FuelingScreen;
    const auto [root, title, body] =
        AddSidePanel(canvas, "FuelingScreen", FuelingPanelHeight, "local_gas_station", {});
    auto& screen = root.Add<FuelingScreen>();
    // The panel's title becomes the label for the type of fuel, so the screen sets it instead of a
    // fixed text.
    screen.fuelTypeNameLabel = title;
    screen.infoLabel = AddText(body, {Wide(), Top(0, 96)}, type::Heading.Sized(36).Centered());
    screen.goodInfoColor = color::Good;
    screen.badInfoColor = color::Bad;
    screen.priceLabel = AddDollarDisplay(body, {Wide(), Top(108, 128)});

    // The price display ends at 108 + 128 = 236 and the meter follows at 248. The meter's row is
    // split at 45 percent between the unit and the amount.
    Node& meter = AddPanel(body, "Meter", {Wide(), Top(248, 84)}, color::Well, ControlRadius).GetNode();
    screen.unitLabel = AddText(meter, {Share(0, 0.45f, Gap, 0), Tall()}, type::Strong.In(color::Muted));
    screen.amountLabel = AddText(meter, {Share(0.45f, 1, 0, Gap), Tall()}, type::Title.Right());

    // The notice lies under the button, which goes when the tank is full.
    constexpr Span HoldLine = Tall(356, ActionHeight + Gap);
    AddCaption(body, {Wide(Gap), HoldLine}, type::Heading.In(color::Muted).Centered(), "TRADE_TANK_FULL");
    // Must be added after the notice and have the same vertical span, otherwise the notice would
    // show through beside or over it.
    engine::Button& refuel = AddButton(body, "RefuelButton", {Wide(), HoldLine},
                                       {.key = "TRADE_HOLD_TO_FUEL", .icon = "touch_app", .textSize = 46});
    screen.refuelButton = refuel.GetNode();
    // Fueling needs both the start and the end of the hold, so press and release are subscribed to
    // separately instead of a click.
    refuel.Pressed.Subscribe(&screen, &FuelingScreen::RefuelButtonClick);
    refuel.Released.Subscribe(&screen, &FuelingScreen::RefuelButtonUp);
    AddButton(body, "FinishButton", {Wide(), ActionLine},
              {.key = "TRADE_FINISH", .icon = "check", .tone = tone::Neutral, .textSize = 38})
        .Clicked.Subscribe(&screen, &FuelingScreen::FinishButtonClick);
    return screen;
}

}  // namespace content
