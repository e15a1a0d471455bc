/*
 * Lays out the settings dialog as two columns of equal height over a foot of links. The left
 * column holds four switches, the right one sensitivity, language and renaming. Most controls are
 * stored in the SettingsScreen or subscribed to it, and AddSettings therefore adds it first. The
 * language card stands apart: a LanguageSelect on its own node takes the clicks of the arrows.
 */
#include "content/screens/dialogs/dialog_buttons.h"
#include "content/screens/dialogs/dialog_layouts.h"
#include "game/manager/game_manager.h"
#include "game/screens/dialogs/settings_screen.h"
#include "game/screens/main_ui_manager.h"

namespace content {
namespace {

using namespace ui;
using game::SettingsScreen;

constexpr float RowHeight = 96;
constexpr float RowSpacing = 14;
// Four rows and the three gaps between them: 4 * 96 + 3 * 14 = 426.
constexpr float OptionsHeight = 4 * RowHeight + 3 * RowSpacing;
constexpr float TextStart = 88;

Node& AddOption(Node& column, std::string icon, float height = RowHeight) {
    Node& card = AddPanel(column, "Option", Height(height), color::Card).GetNode();
    // Centred in the first row, not in the card: (96 - 46) / 2 = 25 from the top, even when the
    // card is higher.
    AddIcon(card, {Left(Gap, 46), Top((RowHeight - 46) / 2, 46)}, std::move(icon), color::AccentText);
    return card;
}

engine::Toggle& AddOptionSwitch(Node& column, std::string name, std::string icon, std::string key) {
    return AddSwitch(AddOption(column, std::move(icon)), std::move(name), {Wide(TextStart, Gap), Tall()},
                     std::move(key));
}

void AddSwitches(Node& column, SettingsScreen& screen) {
    screen.MusicToggle = AddOptionSwitch(column, "MusicSwitch", "music_note", "SETTINGS_MUSIC");
    screen.SfxToggle = AddOptionSwitch(column, "SoundSwitch", "volume_up", "SETTINGS_SOUND");
    screen.DualJoystickToggle =
        AddOptionSwitch(column, "TwoSticksSwitch", "sports_esports", "SETTINGS_TWO_STICKS");
    screen.LoweRes = AddOptionSwitch(column, "LowerResolutionSwitch", "speed", "SETTINGS_LOWER_RESOLUTION");
}

void AddSensitivity(Node& column, SettingsScreen& screen) {
    // Takes the room of two rows and the gap between them, 206, so that the right column comes to
    // 206 + 96 + 96 + 2 * 14 = 426 like the left.
    Node& card = AddOption(column, "visibility", 2 * RowHeight + RowSpacing);
    AddCaption(card, {Wide(TextStart, Gap), Top(0, RowHeight)}, type::Strong, "SETTINGS_SENSITIVITY");
    // Begins 206 - 20 - 84 = 102 from the top, just under the caption, which ends at 96.
    screen.SensitivitySlider = AddSlider(card, "SensitivitySlider", {Wide(Gap), Bottom(20, 84)});
    screen.SensitivitySlider->SetRange(0.3f, 2);
}

void AddLanguage(Node& column) {
    using game::LanguageSelect;
    constexpr float Arrow = TouchSize + 4;
    Node& card = AddOption(column, "language");
    // Both arrows report to this component, so it has to exist before they are subscribed.
    auto& select = card.Add<LanguageSelect>();
    AddButton(card, "PreviousLanguageButton", {Left(TextStart, Arrow), Middle(Arrow)},
              {.icon = "chevron_left", .tone = tone::Neutral})
        .Clicked.Subscribe(&select, &LanguageSelect::SetPrevLocaleSelected);
    // The margins are the arrows' own offsets plus their width, so the name is laid out between
    // them.
    AddCaption(card, {Wide(TextStart + Arrow, 10 + Arrow), Tall()}, type::Strong.Centered(),
               LanguageSelect::LanguageName);
    AddButton(card, "NextLanguageButton", {Right(10, Arrow), Middle(Arrow)},
              {.icon = "chevron_right", .tone = tone::Neutral})
        .Clicked.Subscribe(&select, &LanguageSelect::SetNextLocaleSelected);
}

base::Event<>& AddLink(Node& parent, std::string name, const ui::Place& place, std::string key,
                       std::string icon) {
    return AddChoice(parent, std::move(name), place,
                     {.key = std::move(key), .icon = std::move(icon), .tone = tone::Neutral, .textSize = 30});
}

}  // namespace

void AddSettings(Node& canvas, game::MainUIManager& screens) {
    const Dialog dialog = AddDialog(canvas, "Settings", 1320, 730, "SETTINGS_TITLE");
    auto& screen = dialog.screen.Add<SettingsScreen>();
    screens.SettingsScreen = screen;
    // A group with no picture or caption, made clickable: 120 by 120 in the window's top left
    // corner.
    MakeButton(AddGroup(dialog.window, "LevelCheat", {Left(0, 120), Top(0, 120)}))
        .Clicked.Subscribe(&screen, &SettingsScreen::HandleHack);

    Node& left = AddGroup(dialog.body, "Switches", {LeftHalf, Top(0, OptionsHeight)});
    MakeColumn(left, RowSpacing);
    AddSwitches(left, screen);

    Node& right = AddGroup(dialog.body, "Choices", {RightHalf, Top(0, OptionsHeight)});
    MakeColumn(right, RowSpacing);
    AddSensitivity(right, screen);
    AddLanguage(right);
    AddLink(right, "RenameButton", Height(RowHeight), "SETTINGS_RENAME", "storefront")
        .Subscribe(&screen, &SettingsScreen::OnChangeShopNameClicked);

    // The two links take a quarter of the width each. The second ends Gap / 2 short of the middle,
    // as LeftHalf does, and so lines up with the switches above.
    AddLink(dialog.body, "PrivacyButton", {Share(0, 0.25f, 0, 14), DialogFoot}, "SETTINGS_PRIVACY",
            "privacy_tip")
        .Subscribe(&screen, &SettingsScreen::ShowPrivacy);
    // The manager is looked up at the click, so nothing has to be captured while the dialog is
    // built.
    AddLink(dialog.body, "MoreGamesButton", {Share(0.25f, 0.5f, 0, Gap / 2), DialogFoot},
            "SETTINGS_MORE_GAMES", "apps")
        .Subscribe(&screen, [] { game::GameManager::Instance()->ShowMoreGames(); });
    AddChoice(dialog.body, "ConfirmSettingsButton", {RightHalf, DialogFoot},
              {.key = "SETTINGS_DONE", .icon = "check"})
        .Subscribe(&screen, &SettingsScreen::ConfirmSettigns);
}

}  // namespace content
