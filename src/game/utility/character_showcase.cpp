/*
 * Drives a demo scene in which dropdowns and step buttons choose the animation and accessories of
 * a row of characters. An animation index is checked, looked up as a state name and sent to all
 * characters, while accessories are swapped a whole pack at a time.
 */
#include "game/utility/character_showcase.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/scene/node.h"

namespace game {

void VurnTestCharacter::ChangeCharacterAnimation(const std::string& name) {
    constexpr float Transition = 0.05f;
    GetNode().Get<engine::Animator>()->CrossFade(name, Transition);
}

void VurnTestAccessoriesPack::SetAllObjectsVisibility(bool visible) {
    for (const auto& node : sceneNodesArray) node->SetActive(visible);
}

void VurnCharactersDemo::OnStart() {
    animationsDropdown->SetOptions(animationStatesNames);
    animationsDropdown->Changed.Subscribe(this, &VurnCharactersDemo::ChangeAllCharactersAnimationsToID);
    // Gives the characters and the label a defined state before anything is chosen.
    ChangeAllCharactersAnimationsToID(0);
    accessoriesDropdown->Changed.Subscribe(this, &VurnCharactersDemo::ChangeAccessories);
}

void VurnCharactersDemo::ChangeAllCharactersAnimationsToID(int id) {
    if (id < 0 || id >= std::ssize(animationStatesNames)) return base::LogInfo("Wrong animationID!!! ");
    const std::string& name = animationStatesNames[id];
    for (const auto& character : testCharactersArray) character->ChangeCharacterAnimation(name);
    // The dropdown counts from zero and the label from one, so the first of 12 states reads
    // [1/12].
    animationNameText->SetText(
        base::Format("[{0}/{1}] {2}", animationsDropdown->Value() + 1, animationStatesNames.size(), name));
}

void VurnCharactersDemo::StepAnimation(int direction) {
    const int count = static_cast<int>(animationStatesNames.size());
    // Adding the count keeps the remainder from going negative: with 5 states, stepping back from
    // 0 gives (0 - 1 + 5) % 5 = 4.
    if (count > 0) animationsDropdown->SetValue((animationsDropdown->Value() + direction + count) % count);
}

void VurnCharactersDemo::ChangeAccessories(int index) {
    // The old pack is hidden before the new one is shown, so choosing the same pack again, or one
    // that shares nodes with it, leaves the nodes visible.
    if (currentAccessoriesPack) currentAccessoriesPack->SetAllObjectsVisibility(false);
    base::LogInfo("{0}", index);
    currentAccessoriesPack = accessoriesPacksArray.at(index);
    currentAccessoriesPack->SetAllObjectsVisibility(true);
}

}  // namespace game
