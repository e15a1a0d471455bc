/*
 * Lays out the welcome dialog and the one for the shop's name and colour. The first stores no
 * controls, so a plain BaseUIScreen is enough and its button calls the GameManager. The second
 * fills the fields of a ShopCustomizationScreen: the name field, the row for the swatches, and
 * BuildSwatch as the recipe for one of them, so no swatch is made here.
 */
#include "content/screens/dialogs/dialog_buttons.h"
#include "content/screens/dialogs/dialog_layouts.h"
#include "game/manager/game_manager.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/main_ui_manager.h"

namespace content {
namespace {

using namespace ui;

constexpr float SwatchSide = 104;

void AddPromise(Node& row, char32_t picture, std::string key) {
    Node& card = AddPanel(row, "Promise", {}, color::Card).GetNode();
    AddPicture(card, {Middle(116), Top(28, 116)}, engine::EmojiSprite(picture));
    // The text starts at 156, 12 below the end of the picture at 28 + 116 = 144.
    AddCaption(card, {Wide(18), Tall(156, 14)}, type::Strong.Sized(30).Centered(), std::move(key));
}

void BuildSwatch(Node& node) {
    SetPlace(node, Size(SwatchSide, SwatchSide));
    auto& swatch = node.Add<game::ColorSelectionView>();
    swatch.root = node;
    // Inset so that the frame, which is given no inset, runs round the colour and not over it.
    swatch.colorImage = AddPanel(node, "Color", Inset(12), color::Text, Round);
    engine::Image& frame = AddPanel(node, "Frame", {}, engine::Color(), Round);
    frame.borderWidth = 6;
    frame.borderColor = color::Text;
    swatch.selectionFrame = frame.GetNode();
    // The button is the root node, so the whole swatch takes the click and not just the coloured
    // disc.
    MakeButton(node).Clicked.Subscribe(&swatch, &game::ColorSelectionView::OnButtonPressed);
}

}  // namespace

void AddWelcome(Node& canvas, game::MainUIManager& screens) {
    const Dialog dialog = AddDialog(canvas, "Welcome", 1120, 720, "WELCOME_TITLE");
    screens.WelcomeScreen = dialog.screen.Add<game::BaseUIScreen>();
    AddCaption(dialog.body, {Wide(40), Top(-8, 96)}, type::Body.Centered(), "WELCOME_TEXT");

    Node& promises = AddGroup(dialog.body, "Promises", {Wide(), Top(116, 296)});
    // 296 is also the height of the group, so the three cards fill a single row.
    MakeGrid(promises, 3, 296);
    AddPromise(promises, U'\u26FD', "WELCOME_FUEL");
    AddPromise(promises, U'\U0001F6D2', "WELCOME_SHOP");
    AddPromise(promises, U'\U0001F4C8', "WELCOME_GROW");

    AddChoice(dialog.body, "StartButton", {Middle(460), DialogFoot},
              {.key = "WELCOME_START", .icon = "play_arrow", .answersEnter = true})
        .Subscribe(&screens, [] { game::GameManager::Instance()->CofirmWelcomeMessage(); });
}

void AddCustomization(Node& canvas, game::MainUIManager& screens) {
    using Screen = game::ShopCustomizationScreen;
    // The size is needed twice, by AddDialog and by the SetPlace that moves the window, and both
    // must agree.
    constexpr float WindowWidth = 920;
    constexpr float WindowHeight = 650;
    const Dialog dialog = AddDialog(canvas, "Customization", WindowWidth, WindowHeight, "CUSTOMIZE_TITLE");
    auto& screen = dialog.screen.Add<Screen>();
    screens.ShopCustomizationScreen = screen;
    // Low and lightly dimmed, so that the name and the colour can be watched on the building.
    SetPlace(dialog.window, {Middle(WindowWidth), Bottom(40, WindowHeight).AboutMiddle()});
    // Found by name and used at once, so AddDialog has to have put a "Backdrop" with an image
    // under the screen.
    dialog.screen.Find("Backdrop")->Get<engine::Image>()->color.a = 0.3f;

    AddCaption(dialog.body, {Wide(), Top(0, 44)}, type::Note, "CUSTOMIZE_NAME");
    screen.storeNameInputField =
        AddTextField(dialog.body, "ShopNameField", {Wide(), Top(50, 96)}, "CUSTOMIZE_NAME_HINT");

    AddCaption(dialog.body, {Wide(), Top(174, 44)}, type::Note, "CUSTOMIZE_COLOR");
    screen.colorSelectionPanel = AddGroup(dialog.body, "Colors", {Wide(), Top(226, SwatchSide)});
    MakeRow(*screen.colorSelectionPanel, Gap, engine::Align::Center);
    screen.colorObject = {"ColorButton", BuildSwatch};

    Node& foot = AddGroup(dialog.body, "Foot", {Wide(), DialogFoot});
    MakeRow(foot, Gap, engine::Align::Center);
    AddChoice(foot, "CancelNameButton", Width(408), {.key = "UI_CANCEL", .tone = tone::Neutral})
        .Subscribe(&screen, &Screen::OnCancelButtonClicked);
    AddChoice(foot, "ConfirmNameButton", Width(408), {.key = "UI_OK", .answersEnter = true})
        .Subscribe(&screen, &Screen::OnOkButtonClicked);
    // AddChoice gives only the event, so the button is taken from the foot: Cancel must stay the
    // first child added.
    screen.cancelButton = foot.Children().front();
}

}  // namespace content
