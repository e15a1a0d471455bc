/*
 * Builds the touch controls: an area without edges of its own that turns the view when dragged, a
 * turn stick on the right and a move stick on the left. AddControls makes the node that holds
 * them, then hands the drag area and the turn stick to PlayerControllersUI as the two alternative
 * groups. The move stick belongs to neither group. Depth follows the order of creation, so the
 * drag area has to come before the sticks.
 */
#include "content/layers.h"
#include "content/screens/hud/hud_layouts.h"
#include "content/ui/kit.h"
#include "engine/canvas/canvas.h"
#include "game/input/inputs.h"
#include "game/input/joystick_controller_ui.h"
#include "game/input/touch_controls.h"
#include "game/screens/base_ui_screen.h"
#include "game/screens/main_ui_manager.h"

namespace content {
namespace {

using namespace ui;

// A stick reaches 90 + 230 = 320 units from its corner, well inside the 560 by 520 zone that
// catches its touches.
constexpr float StickSide = 230;
constexpr float StickMargin = 90;
constexpr float ZoneWidth = 560;
constexpr float ZoneHeight = 520;
/// About 130 degrees, so that the world moves a little faster than the finger and a price tag is easy to hit.
constexpr float DragUnitsPerScreenHeight = 100;

Node& AddDragArea(Node& parent, std::string name, const ui::Place& place) {
    engine::Image& area = AddPanel(parent, std::move(name), place, engine::Color());
    area.catchesPointer = true;
    return area.GetNode();
}

/// `side` is `Left` or `Right`.
void AddStick(Node& parent, const std::string& name, Span (*side)(float, float), engine::Stick stick,
              const std::string& icon) {
    Node& zone = AddDragArea(parent, name + "Zone", {side(0, ZoneWidth), Bottom(0, ZoneHeight)});
    // The zone starts at offset 0 on both axes, so a margin inside it is also the margin from the
    // parent's corner. Moving the zone would move the ring with it.
    const ui::Place rest{side(StickMargin, StickSide), Bottom(StickMargin, StickSide)};
    engine::Image& ring =
        AddPanel(zone, name + "Stick", rest.AboutMiddle(), color::Window.WithAlpha(0.35f), Round);
    ring.borderWidth = 4;
    ring.borderColor = color::Text.WithAlpha(0.55f);
    zone.Add<game::JoystickControllerUI>()._mainJoystickObject = ring.GetNode().Add<engine::CanvasGroup>();

    Node& knob =
        AddPanel(ring.GetNode(), "Knob", Size(108, 108), color::Text.WithAlpha(0.85f), Round).GetNode();
    AddIcon(knob, Size(60, 60), icon, color::Raised);
    auto& onScreenStick = knob.Add<game::OnScreenStick>();
    onScreenStick.stick = stick;
    // 0.42 of 230 is 96.6 units. The ring's radius is 115, so the middle of the knob stays inside
    // the ring at full travel, while its edge, 54 further out, passes over the border.
    onScreenStick.movementRange = 0.42f * StickSide;
}

}  // namespace

Node& AddControls(Node& canvas, game::MainUIManager& screens) {
    Node& controls = AddView(canvas, "Controls", {}, true);
    controls.SetLayer(layer::PassiveInterface);
    screens.ControlsView = controls.Add<game::BaseUIScreen>();

    auto& layouts = controls.Add<game::PlayerControllersUI>();
    Node& rotationArea = AddDragArea(controls, "RotationArea", {});
    rotationArea.Add<game::ControllerRotationAreaUI>().scaleFactor = DragUnitsPerScreenHeight;
    layouts._alternativeControllersGroup = rotationArea;

    Node& twoSticks = AddGroup(controls, "SecondStick");
    AddStick(twoSticks, "Turn", Right, game::Inputs::RotateStick, "visibility");
    // The turn stick starts switched off, so the drag area is the layout in use at first.
    twoSticks.SetActive(false);
    layouts._standardControllersGroup = twoSticks;

    AddStick(controls, "Move", Left, game::Inputs::MoveStick, "directions_walk");
    return rotationArea;
}

}  // namespace content
