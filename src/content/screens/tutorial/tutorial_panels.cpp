/*
 * Builds the two tutorial panels that lie on the canvas: a pair of cards that teach walking and
 * looking, and a banner with the current objective. Each builder adds a view, puts the screen
 * component on it and fills in the component's references, and AddTutorialPanels stores the
 * finished screens in MainUIManager for the rest of the game to reach.
 */
#include "content/screens/tutorial/tutorial.h"
#include "content/ui/kit.h"
#include "engine/canvas/localized_label.h"
#include "game/screens/main_ui_manager.h"
#include "game/tutorial/controls_tutorial_screen.h"
#include "game/tutorial/tutorial_message_screen.h"

namespace content {
namespace {

using namespace ui;

/// Gives its tick.
Node& AddLesson(Node& screen, std::string name, float shift, std::string icon, const std::string& key) {
    // Tall enough for three lines of the longest language at full size.
    engine::Image& card =
        AddPanel(screen, std::move(name), {Middle(580, shift), Bottom(120, 196)}, color::Glass);
    Node& node = card.GetNode();
    // The badge and the tick share this tile, and the tick is added later, so it covers the badge
    // when shown.
    const ui::Place tile{Left(Gap, 122), Middle(122)};
    AddBadge(node, tile, std::move(icon));
    AddCaption(node, {Wide(170, Gap), Top(18, 50)}, type::Heading, key);
    // The explanation's key derives from the title's: LESSON_WALK goes with LESSON_WALK_HOW, and
    // both need a text.
    AddCaption(node, {Wide(170, Gap), Tall(68, 16)}, type::Body.Sized(28), key + "_HOW");

    Node& tick = AddPanel(node, "Tick", tile, palette::Green, ControlRadius).GetNode();
    AddIcon(tick, Size(84, 84), "check");
    return tick;
}

game::ControlsTutorialScreen& AddControlsLesson(Node& canvas) {
    Node& node = AddView(canvas, "ControlsLesson");
    auto& screen = node.Add<game::ControlsTutorialScreen>();
    // The cards are 580 wide and their middles 608 apart, which leaves 28 units between them.
    screen.MoveCheckmark = AddLesson(node, "WalkLesson", -304, "directions_walk", "LESSON_WALK");
    // The tick must stay a direct child of its card, since the card is reached as its parent.
    screen.MoveScreen = screen.MoveCheckmark->Parent();
    screen.DragCheckmark = AddLesson(node, "LookLesson", 304, "visibility", "LESSON_LOOK");
    screen.DragScreen = screen.DragCheckmark->Parent();
    // Found by name, so the label inside the look card must keep the name that LookByDragging
    // holds.
    screen.LookHow =
        screen.DragScreen->Find(game::ControlsTutorialScreen::LookByDragging)->Get<engine::LocalizedLabel>();
    return screen;
}

/// It lies in the top strip between the calendar and the counters, so that the shop does not cover it.
game::TutorialMessageScreen& AddBanner(Node& canvas) {
    // The screen shrinks the banner, so it is laid out that much larger.
    constexpr float Unit = 1 / game::TutorialMessageScreen::ContentScale;
    Node& node = AddView(canvas, "TutorialBanner", {Wide(404, 492), Top(8, 94)});
    auto& screen = node.Add<game::TutorialMessageScreen>();

    // If the scale were 0.5, Unit would be 2 and the height 188, which shrinks back to the strip's
    // 94. Every size in here needs the factor, borders and text included.
    engine::Image& banner =
        AddPanel(node, "Content", Size(1016 * Unit, 94 * Unit), color::Window, CardRadius * Unit);
    banner.borderWidth = 3 * Unit;
    banner.borderColor = color::Money;
    screen.Content = banner.GetNode();

    Node& tag = AddPanel(*screen.Content, "Tag", {Left(11 * Unit, 156 * Unit), Tall(11 * Unit)}, color::Money,
                         17 * Unit)
                    .GetNode();
    screen.TutorialTitle =
        AddText(tag, Inset(8 * Unit), type::Heading.Sized(28 * Unit).In(palette::Ink).Centered());
    screen.TutorialContent = AddText(*screen.Content, {Wide(188 * Unit, 20 * Unit), Tall(5 * Unit)},
                                     type::Strong.Sized(29 * Unit));
    return screen;
}

}  // namespace

void AddTutorialPanels(Node& canvas, game::MainUIManager& screens) {
    screens.ControlsTutorialScreen = AddControlsLesson(canvas);
    screens.TutorialScreen = AddBanner(canvas);
}

}  // namespace content
