#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Dropdown;
class Label;
}  // namespace engine

namespace game {

/// A character on show, moved by the animator on its node.
class VurnTestCharacter final : public engine::Component {
public:
    void ChangeCharacterAnimation(const std::string& name);
};

/// Accessories that show and hide together. They start hidden.
class VurnTestAccessoriesPack final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> sceneNodesArray;

    void SetAllObjectsVisibility(bool visible);

private:
    void OnStart() override { SetAllObjectsVisibility(false); }
};

/// Lets an artist try animations and accessories on a row of characters.
class VurnCharactersDemo final : public engine::Component {
public:
    std::vector<std::string> animationStatesNames;
    std::vector<engine::Ref<VurnTestCharacter>> testCharactersArray;
    std::vector<engine::Ref<VurnTestAccessoriesPack>> accessoriesPacksArray;
    engine::Ref<engine::Dropdown> animationsDropdown;
    engine::Ref<engine::Dropdown> accessoriesDropdown;
    engine::Ref<engine::Label> animationNameText;

    void ChangeAllCharactersAnimationsToID(int id);
    void NextAnimation() { StepAnimation(1); }
    void PreviousAnimation() { StepAnimation(-1); }
    void TestAnimationChange() { ChangeAllCharactersAnimationsToID(1); }

private:
    void OnStart() override;
    void StepAnimation(int direction);
    void ChangeAccessories(int index);

    engine::Ref<VurnTestAccessoriesPack> currentAccessoriesPack;
};

}  // namespace game
