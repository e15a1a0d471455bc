#pragma once

#include <string>

#include "game/screens/widget_types.h"

namespace engine {
class LocalizedLabel;
}

namespace game {

/// A small sign in the HUD that stays while the latest progress could not be saved, with what to do when that
/// is for good.
class SaveWarning final : public engine::Component {
public:
    engine::Ref<engine::Node> sign;         ///< Shown while saving fails.
    engine::Ref<engine::Node> takenNotice;  ///< Shown with it once another copy has taken the saves' folder.

private:
    void OnCreate() override;
    void Follow(bool failing);
};

/// Tells over the loading cover why the game will not start when its saves exist but cannot be read, and
/// offers to quit.
class SaveProblemView final : public engine::Component {
public:
    engine::Ref<engine::Node> panel;            ///< Hidden until the load is refused.
    engine::Ref<engine::LocalizedLabel> title;  ///< Chosen by the refusal.
    engine::Ref<engine::Label> details;         ///< Which files, and why.
    engine::Ref<engine::Label> remedy;

    void Quit();

private:
    void OnCreate() override;
    void Show(const std::string& problems);
};

}  // namespace game
