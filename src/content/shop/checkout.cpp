/*
 * Builds the checkout: the counter's model, the component that runs it, and the displays on the
 * register and the card terminal. BuildCheckout takes the positions for the player, the queue, the
 * goods and the change from the model and passes them to the component. BuildDisplays then fills
 * the register's screen, where the total stays visible and the forecourt, cash and card groups
 * start hidden. The finished checkout is left in `parts` for other builders.
 */
#include "game/checkout/checkout.h"

#include "content/forecourt/forecourt.h"
#include "content/models/counter.h"
#include "content/shop/actions.h"
#include "content/shop/parts.h"
#include "content/ui/kit.h"
#include "content/ui/world_signs.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/checkout/price_label.h"
#include "game/screens/trade/change_labels.h"

namespace content {
namespace {

using namespace ui;

// Has the type USE but a text of its own, so it is kept apart from the shared list. The checkout
// holds its address, hence the namespace scope.
const game::ActionData ServeAction{game::ActionType::USE, "ACTION_SERVE"};

// The register's screen is 140 by 100 units.
constexpr float Margin = 5;
constexpr float RowHeight = 15;
constexpr Type Caption = type::Strong.Sized(11).In(color::Muted);
constexpr Type Amount = type::Heading.Sized(14).Right();

/// A caption with an amount to its right.
engine::Label& AddAmountRow(Node& parent, Span row, std::string key, const Type& amountType) {
    // Within the margins a row is 130 units wide, of which the caption gets about 57 and the
    // amount 73. Neither wraps, as a second line would run into the next row.
    AddCaption(parent, {Share(0, 0.44f), row}, Caption, std::move(key)).style.wrap = false;
    engine::Label& amount = AddText(parent, {Share(0.44f, 1), row}, amountType, game::DollarText(0));
    amount.style.wrap = false;
    return amount;
}

Node& AddHiddenGroup(Node& parent, std::string name, Span rows) {
    Node& group = AddGroup(parent, std::move(name), {Wide(Margin), rows});
    group.SetActive(false);
    return group;
}

game::ChangeLabels& AddCashView(Node& screen) {
    // Three rows of 15 end 48 units above the bottom, at 52 from the top, exactly where the
    // forecourt lines stop. A taller row would overlap them.
    Node& view = AddHiddenGroup(screen, "Cash", Bottom(3, 3 * RowHeight));
    auto& labels = view.Add<game::ChangeLabels>();
    labels.Received = AddAmountRow(view, Top(0, RowHeight), "TILL_RECEIVED", Amount);
    labels.Change = AddAmountRow(view, Top(RowHeight, RowHeight), "TILL_CHANGE", Amount.In(color::Money));
    labels.Giving = AddAmountRow(view, Top(2 * RowHeight, RowHeight), "TILL_GIVING", Amount);
    labels.wrongColor = color::Bad;
    labels.okColor = color::Good;
    return labels;
}

// Takes up the same part of the screen as the cash view, so only one of the two may be active at a
// time.
Node& AddCardView(Node& screen) {
    Node& view = AddHiddenGroup(screen, "Card", Bottom(5, 40));
    AddIcon(view, {Wide(), Top(0, 25)}, "credit_card", color::AccentText);
    AddCaption(view, {Wide(), Bottom(0, RowHeight)}, Caption.In(color::Text).Centered(), "TILL_CARD");
    return view;
}

void BuildDisplays(game::Checkout& checkout, const CounterModel& model) {
    Node& screen = AddSign(*model.screen.node, "Display", model.screen.size);
    Node& total = AddGroup(screen, "Total", {Wide(Margin), Top(2, 25)});
    checkout.toPayAmount = AddAmountRow(total, Tall(), "TILL_TOTAL", Amount.Sized(22));
    AddPanel(screen, "Rule", {Wide(Margin), Top(28, 1)}, color::Accent, 0);

    Node& lines = AddHiddenGroup(screen, "Forecourt", Top(30, 22));
    checkout.fuelingWashingLabels = lines;
    // The two lines share 22 units, so each has 11 for text of size 9.
    checkout.fuelingLabel = AddText(lines, {Wide(), Share(0.5f, 1)}, Caption.Sized(9));
    checkout.washingLabel = AddText(lines, {Wide(), Share(0, 0.5f)}, Caption.Sized(9));

    checkout.CashPaymentView = AddCashView(screen);
    checkout.CardPaymentView = AddCardView(screen);
    checkout.PaymentCorrect = model.paidSign;
    // What is typed appears on the terminal's own small screen, not on the register's.
    checkout.TerminalValue =
        AddSignText(*model.terminalScreen.node, "Typed", model.terminalScreen.size, palette::Ink);
}

}  // namespace

void BuildCheckout(Node& parent, ShopParts& parts) {
    // Qualified because `using namespace ui` brings in a type of the same name, which would make
    // the bare name ambiguous.
    Node& node = content::Place(parent, "Checkout", site::Counter);
    const CounterModel model = BuildCounter(node);
    auto& checkout = node.Add<game::Checkout>();
    checkout.defaultAction = game::ActionType::USE;
    checkout.interactionOnMouseUp = true;
    checkout.CheckoutAction = &ServeAction;
    checkout.LeaveAction = Action(game::ActionType::LEAVE);
    checkout.ToOutline = model.body->GetNode();
    // The collider comes with the counter's model, so BuildCounter has to run first.
    checkout.Collider = node.Get<engine::Collider>();
    checkout.PlayerPosition = model.seat;
    checkout.PlayerLeftPosition = model.seatExit;
    checkout.queuePositions = model.queue;
    checkout.productPositions = model.productSpots;
    checkout.CheckoutBag = model.bag;
    checkout.changeSpawnPoint = model.drawer;
    checkout.changePoint = model.changePile;
    checkout.CardPos = model.cardSlot;
    BuildDisplays(checkout, model);
    parts.checkout = checkout;
    WireHelpLamps(model.helpLamps);
}

}  // namespace content
