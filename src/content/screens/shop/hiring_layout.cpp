/*
 * Builds the hidden dialog for hiring a worker and returns its BuyWorkerScreen. The dialog's own
 * title serves as the worker's type label, and the labels below it are handed to the screen to
 * fill in. Clicks go straight to the screen's handlers, so no state is kept here.
 */
#include "content/screens/shop/shop_layouts.h"
#include "content/ui/kit.h"
#include "game/screens/dialogs/buy_worker_screen.h"

namespace content {

game::BuyWorkerScreen& BuildHiringScreen(engine::Node& canvas) {
    using namespace ui;
    using game::BuyWorkerScreen;
    const auto [root, window, title, body] = AddDialog(canvas, "HiringScreen", 920, 680);
    auto& screen = root.Add<BuyWorkerScreen>();
    screen.workerTypeLabel = title;
    screen.workerDescriptionLabel =
        AddText(body, {Wide(), Top(0, 120)}, type::Body.In(color::Muted).Centered());

    const Stepper days = AddStepper(body, {Wide(), Top(140, 100)}, type::Title);
    screen.daysLabel = days.value;
    days.minus.Clicked.Subscribe(&screen, &BuyWorkerScreen::OnMinusClick);
    days.plus.Clicked.Subscribe(&screen, &BuyWorkerScreen::OnPlusClick);

    // The parts of the body are placed by hand from its top: the stepper ends at 140 + 100 = 240
    // and the bill starts at 264. A taller stepper means moving the bill too.
    Node& bill = AddPanel(body, "Bill", {Wide(), Top(264, 112)}, color::Card).GetNode();
    AddCaption(bill, {Share(0, 0.4f, 32, 0), Tall()}, type::Strong.In(color::Muted), "SHOP_TOTAL");
    screen.toPayLabel = AddText(bill, {Share(0.4f, 1, 0, 32), Tall()}, type::Title.In(color::Money).Right());

    // The two buttons meet at half the width and each gives up Gap / 2 there, so they stand one
    // Gap apart.
    constexpr Span Buttons = Bottom(0, 100);
    AddButton(body, "RejectButton", {Share(0, 0.5f, 0, Gap / 2), Buttons},
              {.key = "UI_CANCEL", .tone = tone::Neutral})
        .Clicked.Subscribe(&screen, &BuyWorkerScreen::OnRejectClick);
    AddButton(body, "HireButton", {Share(0.5f, 1, Gap / 2, 0), Buttons}, {.key = "SHOP_HIRE"})
        .Clicked.Subscribe(&screen, &BuyWorkerScreen::OnHireClick);
    return screen;
}

}  // namespace content
