/*
 * Builds what the game says to the player: a main line and a second, tappable line at the bottom,
 * a timed strip near the top, and a banner for calls for help. Each bubble gives back its label,
 * and PillOf climbs from there to the background, so that text and ground are shown and hidden
 * together. The lines and the strip have screen components of their own, while the banner's view
 * and text go straight to the manager.
 */
#include "content/screens/hud/hud_layouts.h"
#include "content/ui/kit.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/message_screen.h"

namespace content {
namespace {

using namespace ui;

/// Narrow enough to stay clear of the payment panels when it is shifted, and of the sticks.
constexpr float LineWidth = 1000;

// Relies on the bubble placing its label directly under the pill. With another node in between,
// the callers would hide and tap the wrong one. The label must have a parent.
Node& PillOf(const engine::Label& label) {
    return *label.GetNode().Parent();
}

game::MessageScreen& AddMessageLine(Node& canvas) {
    Node& node = AddView(canvas, "MessageLine", {}, true);
    auto& screen = node.Add<game::MessageScreen>();
    screen.infoColor = color::Text;
    screen.errorCOlor = color::Bad;

    screen.ActionName = AddBubble(node, "MainLine", {Middle(LineWidth), Bottom(24, 68)}, type::Strong);
    screen.InteractionHint = RectOf(PillOf(*screen.ActionName));
    screen.InteractionHint->GetNode().SetActive(false);

    // The main line takes 24 to 92 from the bottom, so this one, starting at 128, leaves 36 units
    // between them and is hard to tap by mistake.
    screen.ExtraActionName = AddBubble(node, "SecondLine", {Middle(LineWidth), Bottom(128, TouchSize)},
                                       type::Strong, color::Accent);
    screen.ExtraInteractionHint = PillOf(*screen.ExtraActionName);
    // The whole pill becomes the button, not just the text. This has to follow the assignment
    // above, which it reads.
    MakeButton(*screen.ExtraInteractionHint)
        .Clicked.Subscribe(&screen, &game::MessageScreen::OnSecondHintClick);
    screen.ExtraInteractionHint->SetActive(false);
    return screen;
}

game::TimedMessageScreen& AddMessageStrip(Node& canvas) {
    Node& node = AddView(canvas, "MessageStrip", {}, true);
    auto& screen = node.Add<game::TimedMessageScreen>();
    // The help banner ends at 124 + 88 = 212, so a strip starting at 232 can be shown along with
    // it.
    screen._messageText = AddBubble(node, "Strip", {Middle(LineWidth), Top(232, 68)}, type::Strong);
    screen._root = PillOf(*screen._messageText);
    return screen;
}

void AddHelpBanner(Node& canvas, game::MainUIManager& screens) {
    Node& node = AddView(canvas, "HelpBanner");
    engine::Image& banner =
        AddPanel(node, "Banner", ui::Place{Middle(760, -44), Top(124, 88)}.AboutMiddle(), tone::Video);
    banner.shadow = 16;
    AddIcon(banner.GetNode(), {Left(24, 52), Middle(52)}, "notifications_active");
    screens.helpNeededText =
        AddText(banner.GetNode(), {Wide(92, 28), Tall(4)}, type::Heading.Sized(34).Centered());
    screens.ClientNeedHelpInfo = node.Get<engine::View>();
    // Names the banner as the part that pops, not the view's own node. That is why the banner is
    // placed about its middle.
    screens.ClientNeedHelpInfo->popped = banner.GetNode();
}

}  // namespace

void AddMessages(Node& canvas, game::MainUIManager& screens) {
    screens.BottomMessageScreen = AddMessageLine(canvas);
    screens.TimedMessageScreen = AddMessageStrip(canvas);
    AddHelpBanner(canvas, screens);
}

}  // namespace content
