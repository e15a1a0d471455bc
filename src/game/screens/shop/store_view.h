#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/screens/widget_types.h"

namespace game {

class BaseProductEntry;
class GeneralProduct;
class IBuyable;
class StoreCart;

/// The bar that shows the cart's size and price, and buys or empties it.
class CartControll final : public engine::Component {
public:
    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::Label> Price;

    void UpdateContent(int amount, float price);
    void Buy();
    void Clear();
};

/// A scrolling grid of catalogue entries.
class StoreView : public engine::Component {
public:
    static constexpr int EntriesPerRow = 3;
    static constexpr float RowHeight = 370;
    static constexpr float Margin = 80;

    engine::Ref<engine::RectTransform>
        ContentCotainer;                      ///< The content of a scroll view. It grows with the entries.
    engine::Ref<engine::Node> ProductParent;  ///< Lays the entries out.
    engine::Template ProductEntryTemplate;    ///< Its root has a `BaseProductEntry`.

    virtual void Refresh() { ResetView(); }
    /// Scrolls to the top.
    void ResetView();
    void PopulateWithProducts(const std::vector<GeneralProduct*>& products);
    BaseProductEntry& CreateProductEntry(GeneralProduct& product);
    /// Redraws the active entries of these products.
    void RefreshProductStates(const std::vector<GeneralProduct*>& products);
    static float CalculateHeight(int entries);
};

/// A grid of things that are ordered through the cart.
class ProductStoreView final : public StoreView {
public:
    engine::Ref<CartControll> Cart;

    /// Also starts an empty cart.
    void Refresh() override;
    void UpdateCartValue(const StoreCart& cart);
};

/// A grid of licences.
class LicenceStoreView final : public StoreView {};

/// A row of a `BuyableListView`.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateState() = 0;
    /// Throws when `item` is not of the row's kind.
    virtual void Init(IBuyable& item) = 0;
};

/// A scrolling list of things that are bought one at a time.
class BuyableListView final : public engine::Component {
public:
    engine::Ref<engine::Node> ProductParent;             ///< Lays the rows out.
    engine::Template ProductEntryTemplate;               ///< Its root has an `IUpdatable`.
    engine::Ref<engine::RectTransform> ContentCotainer;  ///< The content of a scroll view.
    bool ResetScrollY = false;                           ///< Whether `UpdateState` scrolls to the top.

    void Init(const std::vector<IBuyable*>& items);
    void UpdateState();

private:
    std::vector<engine::Ref<IUpdatable>> updatables;
};

}  // namespace game
