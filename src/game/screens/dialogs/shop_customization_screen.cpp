/*
 * Edits the shop's name and ceiling colour with a live preview. Opening the dialog loads the saved
 * name and fills the row of swatches from the skins of one surface; a swatch reports its index,
 * and that index addresses both the swatch list and the skin list. Typing goes to the shop sign
 * and a colour press to the skin manager, while the name is written to the save only on OK. OK and
 * cancel both leave through CloseWithSkin, one with the chosen skin and the other with the saved
 * one.
 */
#include "game/screens/dialogs/shop_customization_screen.h"

#include "base/utf8.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/skins/store_skin_data.h"
#include "game/skins/store_skin_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/tutorial/controls_tutorial_screen.h"

namespace game {

namespace {

constexpr StoreSkinType Surface = StoreSkinType::Celling;

int SavedSkinId() {
    return DataSaver::Instance()->GetStoreSkinIdByType(Surface);
}

}  // namespace

void ColorSelectionView::Init(int index, std::function<void(int)> onPress) {
    colorIndex = index;
    pressAction = std::move(onPress);
}

void ColorSelectionView::OnButtonPressed() {
    // A press before Init finds no callback and does nothing.
    if (pressAction) pressAction(colorIndex);
}

void ShopCustomizationScreen::OnCreate() {
    BaseUIScreen::OnCreate();
    storeNameInputField->Changed.Subscribe(this, &ShopCustomizationScreen::OnShopNameTextChanged);
}

void ShopCustomizationScreen::InitialShow() {
    Open(true);
}

void ShopCustomizationScreen::ShowChangeName() {
    Open(false);
}

void ShopCustomizationScreen::Open(bool firstRun) {
    // Set on each opening because OnOkButtonClicked reads it later; a stale true would start the
    // controls lesson after an ordinary rename.
    initialShow = firstRun;
    cancelButton->SetActive(!firstRun);
    colorSelectionPanel->SetActive(true);
    Show();
}

void ShopCustomizationScreen::Show() {
    BaseUIScreen::Show();
    storeNameInputField->SetText(DataSaver::Instance()->GetShopName());
    // Offered selected, so that typing replaces it.
    storeNameInputField->SelectAll();
    PopulateColorsList();
}

void ShopCustomizationScreen::PopulateColorsList() {
    availableSkins = StoreSkinManager::Instance()->GetStoreSkinDatasByType(Surface);
    // Swatches are reused between openings and only added when there are too few. With 5 swatches
    // and 3 skins, the first three are filled and the last two are switched off.
    while (availableColorsObjects.size() < availableSkins.size()) {
        availableColorsObjects.push_back(
            engine::Instantiate(colorObject, colorSelectionPanel.Get()).Get<ColorSelectionView>());
    }
    for (int i = 0; i < std::ssize(availableColorsObjects); ++i) {
        ColorSelectionView& swatch = *availableColorsObjects[i];
        swatch.root->SetActive(i < std::ssize(availableSkins));
        // Past this point the index is within availableSkins, which may be shorter than the swatch
        // list.
        if (!swatch.root->IsActiveSelf()) continue;
        swatch.Init(i, [this](int index) { OnColorSelected(index); });
        swatch.colorImage->color = availableSkins[i]->GetSkinColor();
        const bool saved = availableSkins[i]->GetSkinTypeId() == SavedSkinId();
        swatch.selectionFrame->SetActive(saved);
        if (saved) currentlySelectedIndex = i;
    }
}

void ShopCustomizationScreen::CutName() {
    // Counts code points, not bytes, so a letter of several bytes is never split: a limit of 3
    // would turn "éclair" into "écl", which is 4 bytes long.
    const std::string cut(base::FirstCharacters(storeNameInputField->Text(), maxNameLength));
    // Written without notification, as this runs inside the field's own change handler and would
    // otherwise enter it again.
    if (cut != storeNameInputField->Text()) storeNameInputField->SetText(cut, engine::Notify::No);
}

void ShopCustomizationScreen::OnShopNameTextChanged() {
    CutName();
    TheShop().UpdateShopText(storeNameInputField->Text());
}

void ShopCustomizationScreen::OnColorSelected(int colorIndex) {
    // The old frame goes off before the new one comes on, so pressing the selected swatch again
    // leaves it framed.
    availableColorsObjects.at(currentlySelectedIndex)->selectionFrame->SetActive(false);
    currentlySelectedIndex = colorIndex;
    availableColorsObjects.at(colorIndex)->selectionFrame->SetActive(true);
    StoreSkinManager::Instance()->SetSkin(Surface, availableSkins.at(colorIndex)->GetSkinTypeId(), false);
}

void ShopCustomizationScreen::OnOkButtonClicked() {
    // A name that would leave the sign blank is not taken; the dialog stays for another.
    if (IsBlankShopName(storeNameInputField->Text())) return;
    // Cut once more so that the stored name keeps the limit however the text got into the field.
    CutName();
    DataSaver::Instance()->SetShopName(storeNameInputField->Text());
    CloseWithSkin(availableSkins.at(currentlySelectedIndex)->GetSkinTypeId());
    if (initialShow) MainUi().ControlsTutorialScreen->Show();
}

void ShopCustomizationScreen::OnCancelButtonClicked() {
    CloseWithSkin(SavedSkinId());
}

void ShopCustomizationScreen::CloseWithSkin(int skinId) {
    // The last argument is true here and false for the preview in OnColorSelected.
    StoreSkinManager::Instance()->SetSkin(Surface, skinId, true);
    // No text is passed, so the sign is not handed what was typed during an edit that was
    // cancelled.
    TheShop().UpdateShopText();
    Hide();
}

}  // namespace game
