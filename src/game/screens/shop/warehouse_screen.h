#pragma once

#include <functional>

#include "engine/scene/template.h"
#include "game/screens/base_ui_screen.h"

namespace game {

class GeneralProduct;
struct WarehouseProductSaveTable;

/// Lists what is stored in the warehouse and hands it back in boxes.
class WarehouseScreen final : public BaseUIScreen {
public:
    engine::Template _warehouseProductElementTemplate;    ///< Its root has a `WarehouseProductElementUI`.
    engine::Template _warehouseFurnitureElementTemplate;  ///< Its root has a `WarehouseFurnitureElementUI`.
    engine::Ref<engine::Node> _warehouseProductContentParent;    ///< Holds nothing but the rows.
    engine::Ref<engine::Node> _warehouseFurnitureContentParent;  ///< Holds nothing but the rows.
    engine::Ref<engine::Node> _emptyWarehouseInfoObject;
    engine::Ref<engine::Node> _furnitureEmptyWarehouseInfoObject;

    void Show() override;
    void ShowWarehouseProducts();
    void ShowWarehouseFurniture();
};

/// The row of one stored product. The buttons of a row whose id is not in the catalogue do nothing.
class WarehouseProductElementUI : public engine::Component {
public:
    engine::Ref<engine::Image> _productSpriteImage;
    engine::Ref<engine::Label> _productNameText;
    engine::Ref<engine::Label> _productAmountInWarehouseText;
    engine::Ref<engine::Label> _productAmountToTakeText;
    engine::Ref<engine::Label> _productProducer;
    engine::Ref<engine::Label> _storageDisplay;

    void InitializeWarehouseProductElement(const WarehouseProductSaveTable& stock,
                                           std::function<void()> afterTake);
    void ChangeAmountToTake(bool decreaseAmount);
    void OnTakeFromWarehouseClicked();

protected:
    /// Null when the catalogue has no such item.
    virtual GeneralProduct* FindItem(int id) const;
    virtual int ItemsPerBox() const;
    virtual void ShowDetails();
    virtual void RemoveFromStock(int amount);

    GeneralProduct* item = nullptr;
    int _itemCount = 0;
    int _itemAmountToTake = 1;

private:
    std::function<void()> _actionAfterItemTook;
};

/// The row of one stored kind of furniture, taken a piece at a time. It needs only the picture, the name and
/// the stock label.
class WarehouseFurnitureElementUI final : public WarehouseProductElementUI {
private:
    GeneralProduct* FindItem(int id) const override;
    int ItemsPerBox() const override { return 1; }
    void ShowDetails() override {}
    void RemoveFromStock(int amount) override;
};

}  // namespace game
