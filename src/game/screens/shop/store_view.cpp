/*
 * Fills the shop's grids and lists from templates and ties the order grid to the cart held by
 * ProductManager. StoreView makes one entry per product and later finds entries again by the
 * product they show, while BuyableListView keeps references to its rows and updates them directly.
 * The cart bar holds no cart of its own: it shows the figures it is given and sends purchases and
 * clearing to ProductManager.
 */
#include "game/screens/shop/store_view.h"

#include <algorithm>

#include "engine/canvas/graphics.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "game/checkout/price_label.h"
#include "game/manager/game_manager.h"
#include "game/orders/product_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/screen_support.h"
#include "game/screens/shop/product_entry.h"
#include "game/screens/shop/shop_screen.h"

namespace game {

namespace {

void ScrollToTop(engine::RectTransform& content) {
    // The content must sit below a scroll view, since the result of the search is used unchecked.
    content.GetNode().GetInParents<engine::ScrollView>()->SetOffset(0);
}

}  // namespace

void CartControll::UpdateContent(int amount, float price) {
    Amount->SetText(base::ToText(amount));
    Price->SetText(DollarText(price));
}

void CartControll::Buy() {
    PlayUi(UIClipType::CLICK);
    // A refused purchase leaves both the cart and the screen as they are.
    if (!ProductManager::Instance()->CanBuyCurrentCart()) return PlayUi(UIClipType::WRONG);
    ProductManager::Instance()->BuyCurrentCart();
    MainUi().ShopScreen->Leave();
}

void CartControll::Clear() {
    PlayUi(UIClipType::CLICK);
    ProductManager::Instance()->ClearCurrentCart();
}

void StoreView::ResetView() {
    ScrollToTop(*ContentCotainer);
}

void StoreView::PopulateWithProducts(const std::vector<GeneralProduct*>& products) {
    const float height = CalculateHeight(static_cast<int>(products.size()));
    // The height is added to the present size, so each call makes the content taller.
    ContentCotainer->SetSizeDelta(ContentCotainer->SizeDelta() + engine::Vec2(0, height));
    for (GeneralProduct* product : products) CreateProductEntry(*product);
}

BaseProductEntry& StoreView::CreateProductEntry(GeneralProduct& product) {
    BaseProductEntry& entry =
        *engine::Instantiate(ProductEntryTemplate, &*ProductParent).Get<BaseProductEntry>();
    entry.Init(product);
    return entry;
}

void StoreView::RefreshProductStates(const std::vector<GeneralProduct*>& products) {
    for (const auto& entry : ProductParent->GetAllInChildren<BaseProductEntry>()) {
        // Products are matched by address, not by id.
        if (std::find(products.begin(), products.end(), entry->CurrentProduct()) != products.end())
            entry->UpdateData();
    }
}

float StoreView::CalculateHeight(int entries) {
    // Rounds up so that a part-filled row gets its full height: 7 entries make 3 rows and 3 * 370
    // + 80 = 1190, while none leave just the margin of 80.
    const int rows = (entries + EntriesPerRow - 1) / EntriesPerRow;
    return static_cast<float>(rows) * RowHeight + Margin;
}

void ProductStoreView::Refresh() {
    ResetView();
    // The cart is started before it is read, so the bar shows the new one.
    ProductManager::Instance()->InitCart();
    UpdateCartValue(*ProductManager::Instance()->GetStoreCart());
}

void ProductStoreView::UpdateCartValue(const StoreCart& cart) {
    Cart->UpdateContent(cart.GetProductsCount(), cart.GetPrice());
}

void BuyableListView::Init(const std::vector<IBuyable*>& items) {
    updatables.clear();
    for (IBuyable* item : items) {
        const auto row = engine::Instantiate(ProductEntryTemplate, &*ProductParent).Get<IUpdatable>();
        // A template without an IUpdatable yields no row to initialize or update later.
        if (!row) continue;
        row->Init(*item);
        updatables.push_back(row);
    }
}

void BuyableListView::UpdateState() {
    for (const auto& row : updatables) row->UpdateState();
    if (ResetScrollY) ScrollToTop(*ContentCotainer);
}

}  // namespace game
