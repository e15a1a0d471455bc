#pragma once

#include "game/screens/base_ui_screen.h"

namespace game {

/// The player's options. It must be active from the start, as it applies them when the save has loaded.
class SettingsScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Toggle> MusicToggle;
    engine::Ref<engine::Toggle> SfxToggle;
    engine::Ref<engine::Toggle> DualJoystickToggle;  ///< On: two sticks. Off: drag to look.
    engine::Ref<engine::Toggle> LoweRes;
    engine::Ref<engine::Slider> SensitivitySlider;

    void DataLoaded();
    void MusicSwitch(bool on);
    void SoundSwitch(bool on);
    void ControlsSwitch(bool on);
    void SwitchLower(bool on);
    void SensitivityValueChange(float value);

    void ConfirmSettigns();
    void OnChangeShopNameClicked();
    void ShowPrivacy();
    /// Every fifth call raises the store level.
    void HandleHack();

private:
    void OnCreate() override;

    bool dataLoaded = false;
    int taps = 0;
};

/// Steps through the game's languages.
class LanguageSelect final : public engine::Component {
public:
    static constexpr const char* LanguageName = "SETTINGS_LANGUAGE";  ///< Each language's own name.

    void SetNextLocaleSelected() { Step(1); }
    void SetPrevLocaleSelected() { Step(-1); }

private:
    void Step(int direction);
};

}  // namespace game
