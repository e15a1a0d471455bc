/*
 * Builds the warehouse dialog with two racks side by side, products on the left and furniture on
 * the right. A rack is a title, a scrolling list and a notice for when it is empty. The screen
 * gets the list nodes, the notices and a template for each kind of row, and makes the rows itself
 * from what is in store. Both kinds share FillRow, and product rows add a producer, a second fact
 * and a stepper.
 */
#include "content/screens/shop/shop_layouts.h"
#include "content/screens/shop/shop_parts.h"
#include "game/screens/shop/warehouse_screen.h"

namespace content {
namespace {

using namespace ui;
using shop::Padding;
using Row = game::WarehouseProductElementUI;

constexpr float ThumbnailSide = 112;
// Picture and padding on both sides of it: 112 + 2 * 20 = 152, which is also the height of a row.
constexpr float TextLeft = ThumbnailSide + 2 * Padding;
constexpr float TakeWidth = 176;
constexpr float StepperWidth = 240;
constexpr float StockWidth = 116;
constexpr Span Controls = Middle(76);
// In a row of 152 this line runs from 100 to 138, just below the producer, who ends at 96.
constexpr Span FactLine = Bottom(14, 38);

// Fills what both kinds of row have. The name's place is a parameter because the room beside and
// below it differs.
void FillRow(Row& row, const Place& name) {
    Node& node = row.GetNode();
    shop::MakeRowCard(node, ThumbnailSide + 2 * Padding);
    row._productSpriteImage = AddThumbnail(node, {Left(Padding, ThumbnailSide), Middle(ThumbnailSide)});
    row._productNameText = AddText(node, name, type::Heading.Sized(34));
    row._productAmountInWarehouseText =
        shop::AddFact(node, {Left(TextLeft, StockWidth), FactLine}, "inventory_2");
    AddButton(node, "TakeButton", {Right(Padding, TakeWidth), Controls}, {.key = "SHOP_TAKE", .textSize = 32})
        .Clicked.Subscribe(&row, &Row::OnTakeFromWarehouseClicked);
}

void BuildProductRow(Node& node) {
    // What the controls on the right take up: 176 + 240 + 2 * 20 + 12 = 468. Of this, 12 is the
    // space between the text and the stepper.
    constexpr float TextRight = TakeWidth + StepperWidth + 2 * Padding + 12;
    Row& row = node.Add<Row>();
    FillRow(row, {Wide(TextLeft, TextRight), Top(14, 46)});
    row._productProducer = AddText(node, {Wide(TextLeft, TextRight), Top(60, 36)}, type::Note);
    row._storageDisplay =
        shop::AddFact(node, {Wide(TextLeft + StockWidth, TextRight), FactLine}, "storefront");

    const Stepper amount = AddStepper(node, {Right(TakeWidth + 2 * Padding, StepperWidth), Controls});
    row._productAmountToTakeText = amount.value;
    // The flag is true for minus and false for plus, the reverse of what one might expect. The row
    // is captured by reference, as it is a component of the node that also holds the buttons.
    amount.minus.Clicked.Subscribe(&row, [&row] { row.ChangeAmountToTake(true); });
    amount.plus.Clicked.Subscribe(&row, [&row] { row.ChangeAmountToTake(false); });
}

// The furniture element is passed as a Row, so FillRow sets the fields it shares with products.
// With no producer line below, the name gets a height of 84 instead of 46, and with no stepper it
// reaches closer to the take button.
void BuildFurnitureRow(Node& node) {
    FillRow(node.Add<game::WarehouseFurnitureElementUI>(),
            {Wide(TextLeft, TakeWidth + Padding + 12), Top(14, 84)});
}

struct Rack {
    Node& rows;
    Node& emptyNotice;
};

// List and notice fill the same place. The notice is added second and so lies over the list, and
// the screen has to switch it according to whether there are rows.
Rack AddRack(Node& body, Span span, std::string titleKey, std::string emptyKey) {
    constexpr Place BelowTitle{Wide(), Tall(60, 0)};
    Node& rack = AddGroup(body, "Rack", {span, Tall()});
    AddCaption(rack, {Wide(8), Top(0, 48)}, type::Strong.In(color::Muted), std::move(titleKey));
    Node& rows = AddScrollList(rack, "Rows", BelowTitle);

    Node& notice = AddPanel(rack, "Empty", BelowTitle, color::Well).GetNode();
    // Icon and caption are moved 70 from the middle in opposite directions. Both are 120 high, so
    // 20 is left between them.
    AddIcon(notice, {Middle(120), Middle(120, 70)}, "inventory_2", color::Raised);
    AddCaption(notice, {Wide(48), Middle(120, -70)}, type::Body.In(color::Muted).Centered().FromTop(),
               std::move(emptyKey));
    return {rows, notice};
}

}  // namespace

game::WarehouseScreen& BuildWarehouseScreen(Node& canvas) {
    // Products get the larger part, since their rows also hold a stepper of 240.
    constexpr float Split = 0.61f;
    const Dialog dialog = AddDialog(canvas, "WarehouseScreen", 1840, 860, "SHOP_WAREHOUSE");
    auto& screen = dialog.screen.Add<game::WarehouseScreen>();
    AddCloseButton(dialog.window).Clicked.Subscribe(&screen, &game::WarehouseScreen::Hide);

    const Rack products =
        AddRack(dialog.body, Share(0, Split, 0, Gap / 2), "SHOP_TAB_PRODUCTS", "SHOP_NO_STORED_PRODUCTS");
    // The rows are not built here. The screen keeps the builder and the parent to put the rows
    // into.
    screen._warehouseProductElementTemplate = {"StoredProductRow", BuildProductRow};
    screen._warehouseProductContentParent = products.rows;
    screen._emptyWarehouseInfoObject = products.emptyNotice;

    const Rack furniture =
        AddRack(dialog.body, Share(Split, 1, Gap / 2, 0), "SHOP_TAB_FURNITURE", "SHOP_NO_STORED_FURNITURE");
    screen._warehouseFurnitureElementTemplate = {"StoredFurnitureRow", BuildFurnitureRow};
    screen._warehouseFurnitureContentParent = furniture.rows;
    screen._furnitureEmptyWarehouseInfoObject = furniture.emptyNotice;
    return screen;
}

}  // namespace content
