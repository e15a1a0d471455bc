/*
 * Carries the player's options between the save, the controls on the screen and the systems that
 * obey them. A handler for a changed control passes the value to its system and writes it to the
 * save data in the same call, so an option takes effect before the dialog is confirmed. When the
 * save has loaded, the values flow the other way: into the controls first, then straight into the
 * systems. The language stepper at the end stands apart and shares no state with the screen.
 */
#include "game/screens/dialogs/settings_screen.h"

#include "engine/canvas/controls.h"
#include "engine/localization/localization.h"
#include "game/input/player_input_system.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/sound/sound_engine.h"
#include "game/strings/quality_manager.h"

namespace game {

namespace {

DataSaver& Save() {
    return *DataSaver::Instance();
}

// The comparison is strict: a saved 0.3 is kept, while 0.29 or 0 reads as 1.
float SavedSensitivity() {
    // Anything lower was never set by the slider.
    constexpr float Lowest = 0.3f;
    const float saved = Save().GetRotationSensitivity();
    return saved < Lowest ? 1 : saved;
}

}  // namespace

void SettingsScreen::OnCreate() {
    BaseUIScreen::OnCreate();
    DataSaver::OnDataLoaded().Subscribe(this, &SettingsScreen::DataLoaded);
    MusicToggle->Changed.Subscribe(this, &SettingsScreen::MusicSwitch);
    SfxToggle->Changed.Subscribe(this, &SettingsScreen::SoundSwitch);
    DualJoystickToggle->Changed.Subscribe(this, &SettingsScreen::ControlsSwitch);
    LoweRes->Changed.Subscribe(this, &SettingsScreen::SwitchLower);
    SensitivitySlider->Changed.Subscribe(this, &SettingsScreen::SensitivityValueChange);
}

void SettingsScreen::DataLoaded() {
    // Set before the controls move, because moving the slider can raise its change event, and that
    // handler writes to the save only once this is true.
    dataLoaded = true;
    // The save holds music and sound as "off" flags while the toggles show "on", hence the
    // negation here and in both handlers.
    MusicToggle->SetOn(!Save().HasMusicOff());
    SfxToggle->SetOn(!Save().HasSoundOff());
    DualJoystickToggle->SetOn(Save().HasDoubleJoystick());
    LoweRes->SetOn(Save().HasLowerResolution());
    SensitivitySlider->SetValue(SavedSensitivity());

    // A control that already showed its saved value has told nobody.
    PlayerInputSystem::Instance()->ChangeRotationSensitivity(SavedSensitivity());
    // Passed on only when set; an option that is off reaches the quality manager from here only if
    // the toggle had to change.
    if (Save().HasLowerResolution()) QualityManager::Instance()->SetLowerResolution(true);
    SoundEngine::Instance()->SetMusic(!Save().HasMusicOff());
    SoundEngine::Instance()->SetSound(!Save().HasSoundOff());
    PlayerInputSystem::Instance()->ChangeControllerType(!Save().HasDoubleJoystick());
}

void SettingsScreen::MusicSwitch(bool on) {
    Save().SetMusicOff(!on);
    SoundEngine::Instance()->SetMusic(on);
}

void SettingsScreen::SoundSwitch(bool on) {
    Save().SetSfxOff(!on);
    SoundEngine::Instance()->SetSound(on);
}

void SettingsScreen::ControlsSwitch(bool on) {
    Save().SetDoubleJoystick(on);
    // The argument is the reverse of the toggle: two sticks on passes false.
    PlayerInputSystem::Instance()->ChangeControllerType(!on);
}

void SettingsScreen::SwitchLower(bool on) {
    Save().SetLowerResolution(on);
    QualityManager::Instance()->SetLowerResolution(on);
}

void SettingsScreen::SensitivityValueChange(float value) {
    PlayerInputSystem::Instance()->ChangeRotationSensitivity(value);
    // Before the load a slider move still reaches the input system, but it must not overwrite the
    // stored sensitivity.
    if (dataLoaded) Save().SetRotationSensitivity(value);
}

void SettingsScreen::ConfirmSettigns() {
    Save().SaveData();
    Hide();
}

void SettingsScreen::OnChangeShopNameClicked() {
    MainUi().ShopCustomizationScreen->ShowChangeName();
}

void SettingsScreen::ShowPrivacy() {
    GameManager::Instance()->ShowGDPRFromOptions();
}

void SettingsScreen::HandleHack() {
    constexpr int TapsPerLevel = 5;
    if (++taps % TapsPerLevel == 0) GameManager::Instance()->HackStoreLevel();
}

void LanguageSelect::Step(int direction) {
    engine::Localization& strings = engine::Strings();
    if (!strings.IsReady()) return;
    const int count = static_cast<int>(strings.Languages().size());
    // Adding the count keeps the sum from going below 0 on a step back: with 4 languages, index 0
    // and direction -1 give 3 % 4 = 3, and index 3 with direction 1 gives 8 % 4 = 0.
    strings.Select((strings.CurrentIndex() + direction + count) % count);
}

}  // namespace game
