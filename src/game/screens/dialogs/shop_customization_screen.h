#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"
#include "game/screens/base_ui_screen.h"
#include "game/supermarket/shop_name.h"

namespace game {

struct StoreSkinDataSO;

/// A button that stands for one ceiling colour.
class ColorSelectionView final : public engine::Component {
public:
    engine::Ref<engine::Node> root;
    engine::Ref<engine::Image> colorImage;
    engine::Ref<engine::Node> selectionFrame;

    void Init(int index, std::function<void(int)> onPress);
    void OnButtonPressed();

private:
    int colorIndex = 0;
    std::function<void(int)> pressAction;
};

/// Names the shop and picks its ceiling colour. Both are previewed at once and stored on OK.
class ShopCustomizationScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Node> cancelButton;
    engine::Ref<engine::Node> colorSelectionPanel;  ///< Holds the colour buttons.
    engine::Ref<engine::TextField> storeNameInputField;
    engine::Template colorObject;           ///< Its root has a `ColorSelectionView`.
    int maxNameLength = MaxShopNameLength;  ///< Code points.

    /// On the first run: there is no way to cancel, and the controls lesson follows.
    void InitialShow();
    void ShowChangeName();
    void Show() override;
    void PopulateColorsList();

    void OnShopNameTextChanged();
    void OnColorSelected(int colorIndex);
    void OnOkButtonClicked();
    void OnCancelButtonClicked();

private:
    void OnCreate() override;
    void Open(bool firstRun);
    void CloseWithSkin(int skinId);
    void CutName();

    std::vector<engine::Ref<ColorSelectionView>> availableColorsObjects;
    std::vector<const StoreSkinDataSO*> availableSkins;
    int currentlySelectedIndex = 0;
    bool initialShow = false;
};

}  // namespace game
