#include "driver/chores_shop.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/format.h"
#include "base/numbers.h"
#include "content/site_plan.h"
#include "driver/chores_screens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox_general.h"
#include "game/boxes/trash_bin.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/shop_product.h"
#include "game/environment/environment.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/shelving/shelves_list.h"
#include "game/shoppers/store_client.h"
#include "game/supermarket/supermarket.h"

namespace driver {
namespace {

using game::ActionType;

constexpr double LongestDelivery = 600;
constexpr double BoxSettles = 1.5;

game::InteractionSystem& Hands() {
    return *game::InteractionSystem::Instance();
}

game::Supermarket& Shop() {
    return *game::Environment::Instance()->Supermarket;
}

/// False when other boxes hide it.
bool TakeAim(Player& player, game::CardboxGeneral& box) {
    try {
        player.Face(box);
    } catch (const Stuck&) {
        player.LetGo();
        return false;
    }
    return Hands().Focus() == &box;
}

void ThrowAsideTopOfPile(Player& player, const game::CardboxGeneral& buried) {
    constexpr float PileRadius = 1.2f;
    const Vec3 pile = buried.GetNode().Position();
    auto boxes = game::Environment::Instance()->GetAllCardboxes();
    std::erase_if(boxes, [&](const auto& box) {
        return box == &buried || glm::distance(box->GetNode().Position(), pile) > PileRadius;
    });
    std::ranges::sort(boxes, std::greater(), [](const auto& box) { return box->GetNode().Position().y; });
    for (const auto& box : boxes) {
        if (!TakeAim(player, *box)) continue;
        try {
            player.UseUntil(*box, "a box to be in hand",
                            [] { return static_cast<bool>(Hands().GetGrabbedCardbox()); });
        } catch (const Stuck&) {
            continue;
        }
        // Away from the road and from the warehouse.
        player.LookAt(pile + Vec3(0, 1, 8));
        player.Perform(ActionType::THROW);
        return player.Wait(BoxSettles);
    }
}

/// Clears what lies on the box until it can be aimed at; false when it stays hidden.
bool DigOut(Player& player, game::CardboxGeneral& box) {
    constexpr int MostBoxesInTheWay = 10;
    for (int moved = 0; !TakeAim(player, box); ++moved) {
        if (moved == MostBoxesInTheWay) return false;
        ThrowAsideTopOfPile(player, box);
    }
    return true;
}

/// Past the delivery pad, away from the road and from the warehouse, where a thrown box lies out of
/// everybody's way.
const Vec3 SetAsidePlace = content::site::DeliveryPad + Vec3(0, 1, 8);

/// A box left at a shelf's foot would keep people, and the player, from the shelf. A part-used one is carried
/// back out and tossed beside the pad, where it is found again.
void SetAsideCarriedBox(Player& player) {
    constexpr float PadEdge = 0.6f;
    const Vec3 stand =
        content::site::DeliveryPad + Vec3(0, 0, content::site::DeliveryPadSize.y / 2 + PadEdge);
    try {
        player.WalkTo(stand, 1);
    } catch (const Stuck&) {
        // Other boxes lie there already: toss it from where the walk ended.
    }
    player.LookAt(SetAsidePlace);
    player.Perform(ActionType::THROW);
    player.Wait(BoxSettles);
}

/// Aims over the items at the shelf's back, which is all that a full box can target.
void AimAtShelf(Player& player, game::Shelf& shelf) {
    // Where a low shelf shows best depends on the boards above it, the goods on it and whoever stands in
    // front, so a few places are tried; a shopper in the way moves on soon.
    constexpr int Rounds = 3;
    constexpr double ShopperMovesOn = 2;
    const Node& board = shelf.GetNode();
    const Vec3 front = board.GetInParents<game::ShelvesList>()->ClientPosition->Position();
    const Vec3 back = board.Forward(), side = board.Right();
    const Vec3 places[] = {front - back * 0.5f, front - back * 0.1f, front - back * 0.9f,
                           front - back * 0.5f + side * 0.4f, front - back * 0.5f - side * 0.4f};
    for (int round = 0; round < Rounds; ++round) {
        if (round > 0) player.Wait(ShopperMovesOn);
        for (const Vec3& place : places) {
            try {
                player.WalkTo(place);
            } catch (const Stuck&) {
                // Somebody or a box on the floor is in the way: the next place may do.
                continue;
            }
            for (const Vec3& point : {Vec3(0, -0.03f, -0.22f), Vec3(0, 0.25f, 0.2f), Vec3(0, 0.1f, 0)}) {
                player.LookAt(board.ToWorld(point));
                player.RunFrames(2);
                if (Hands().GetCurrentShelf() == &shelf) return;
            }
        }
    }
    throw Stuck("The shelf does not take the aim.");
}

void ScanGoods(Player& player) {
    constexpr double GoodsLand = 0.6;
    const auto& goods = Till().CheckoutedProducts();
    if (!goods.empty()) player.Wait(GoodsLand);
    // A tap meant for one item may scan another that stands in front of it, which is just as good. Where a
    // button covers an item, its uncovered part is tapped, as a person would.
    const auto uncoveredPoint = [](const game::ShopProduct& item) -> std::optional<Vec2> {
        const engine::Bounds bounds = item.Collider()->WorldBounds();
        for (const Vec3& share : {Vec3(0.5f), Vec3(0.5f, 0.15f, 0.5f), Vec3(0.5f, 0.85f, 0.5f),
                                  Vec3(0.15f, 0.5f, 0.15f), Vec3(0.85f, 0.5f, 0.85f)}) {
            const Vec2 point = engine::Camera::Main()->WorldToScreen(bounds.min + bounds.Size() * share);
            if (!engine::EventSystem::Current()->IsPointerOverInterface(point)) return point;
        }
        return std::nullopt;
    };
    for (int misses = 0; !goods.empty();) {
        player.CloseAd();
        const std::size_t before = goods.size();
        std::optional<Vec2> point;
        for (auto item = goods.rbegin(); item != goods.rend() && !point; ++item)
            point = uncoveredPoint(**item);
        if (!point) throw Stuck("The items on the counter are all under buttons.");
        player.Tap(*point);
        if (goods.size() == before && ++misses > 5) throw Stuck("An item on the counter cannot be scanned.");
    }
}

}  // namespace

void OrderBoxes(Player& player, const game::GeneralProduct& product, int boxes) {
    OpenComputerAt(player, dynamic_cast<const game::ProductData*>(&product) ? "ProductsTab" : "FurnitureTab");
    for (int box = 0; box < boxes; ++box) player.Click(*CardOf(product).Find("AddToCartButton"));
    player.Click("CartBuyButton");
    CloseComputer(player);
}

Ref<game::CardboxGeneral> FindBoxOf(const game::GeneralProduct& product,
                                    std::span<const Ref<game::CardboxGeneral>> passedOver) {
    Ref<game::CardboxGeneral> topmost;
    for (const auto& box : game::Environment::Instance()->GetAllCardboxes()) {
        if (box->GetProductData() != &product || !box->HasProducts() || box->IsGrabbed()) continue;
        if (std::ranges::find(passedOver, box) != passedOver.end()) continue;
        if (!topmost || box->GetNode().Position().y > topmost->GetNode().Position().y) topmost = box;
    }
    return topmost;
}

game::CardboxGeneral& FetchBox(Player& player, const game::GeneralProduct& product) {
    player.WaitUntil("the delivery", [&] { return static_cast<bool>(FindBoxOf(product)); }, LongestDelivery);
    player.Wait(BoxSettles);
    // A box that stays hidden however many are thrown off it is passed over for another of the same goods.
    std::vector<Ref<game::CardboxGeneral>> passedOver;
    Ref<game::CardboxGeneral> found;
    while (!(found = FindBoxOf(product, passedOver)) || !DigOut(player, *found)) {
        if (!found) throw Stuck("No box of the goods can be dug out.");
        passedOver.push_back(found);
    }
    game::CardboxGeneral& box = *found;
    // In a heap a box that slides in front of the one aimed at takes the tap. Another of the same goods does
    // as well; one of other goods is tossed aside.
    constexpr int MostWrongBoxes = 3;
    for (int wrong = 0;; ++wrong) {
        player.UseUntil(box, "a box to be in hand",
                        [] { return static_cast<bool>(Hands().GetGrabbedCardbox()); });
        game::CardboxGeneral& grabbed = *Hands().GetGrabbedCardbox();
        if (grabbed.GetProductData() == &product) return grabbed;
        if (wrong == MostWrongBoxes) throw Stuck("Other boxes keep coming to hand.");
        player.LookAt(grabbed.GetNode().Position() + Vec3(0, 1, 8));
        player.Perform(ActionType::THROW);
        player.Wait(BoxSettles);
    }
}

Ref<game::Shelf> FindShelfFor(const game::ProductData& product) {
    Ref<game::Shelf> firstEmpty;
    for (const auto& cupboard : Shop().GetCupboards()) {
        if (cupboard->GetStoredType() != product.storageType) continue;
        for (const auto& shelf : cupboard->Shelves()) {
            if (shelf->CurrentProductType() == &product && shelf->GetNextSpot(&product)) return shelf;
            if (!firstEmpty && !shelf->HasProducts()) firstEmpty = shelf;
        }
    }
    return firstEmpty;
}

void ShelveCarriedBox(Player& player) {
    game::CardboxGeneral& box = *Hands().GetGrabbedCardbox();
    const auto& product = dynamic_cast<const game::ProductData&>(*box.GetProductData());
    if (!box.IsOpened()) player.Perform(ActionType::OPEN);
    while (const auto shelf = box.HasProducts() ? FindShelfFor(product) : nullptr) {
        if (Hands().GetCurrentShelf() != shelf) AimAtShelf(player, *shelf);
        player.Perform(ActionType::PLACE);
    }
    if (game::MainUi().PriceScreen->IsVisible()) ConfirmFairPrice(player);
}

void BinCarriedBox(Player& player) {
    player.UseUntil(*engine::Scene::Current().FindFirst<game::TrashBin>(), "the bin to take the box",
                    [] { return !Hands().GetGrabbedObject(); });
}

void TidyShopFloor(Player& player) {
    constexpr int MostBoxes = 3;
    namespace site = content::site;
    const auto inTheShop = [](Vec3 place) {
        return std::abs(place.x) < site::ShopHalfWidth && place.z > 0 && place.z < site::ShopFullDepth;
    };
    for (int carried = 0; carried < MostBoxes; ++carried) {
        Ref<game::CardboxGeneral> lying;
        for (const auto& box : game::Environment::Instance()->GetAllCardboxes()) {
            const bool goods = dynamic_cast<const game::ProductData*>(box->GetProductData());
            if (goods && !box->IsGrabbed() && inTheShop(box->GetNode().Position())) lying = box;
        }
        if (!lying || !TakeAim(player, *lying)) return;
        try {
            player.UseUntil(*lying, "the box to be in hand",
                            [] { return static_cast<bool>(Hands().GetGrabbedCardbox()); });
        } catch (const Stuck&) {
            return;
        }
        Hands().GetGrabbedCardbox()->HasProducts() ? SetAsideCarriedBox(player) : BinCarriedBox(player);
    }
}

void Restock(Player& player, const game::ProductData& product) {
    TidyShopFloor(player);
    const game::CardboxGeneral& box = FetchBox(player, product);
    try {
        ShelveCarriedBox(player);
    } catch (const Stuck&) {
        // Boxes left on the floor may hide a low shelf for good; the rest waits for another shelf.
        player.LetGo();
    }
    if (box.HasProducts()) {
        SetAsideCarriedBox(player);
    } else {
        BinCarriedBox(player);
    }
}

void EnterPrice(Player& player, float price) {
    constexpr float HalfACent = 0.005f;
    constexpr int MostSteps = 60;
    const game::EditPriceScreen& editor = *game::MainUi().PriceScreen;
    player.PressWidget(editor.Slider->GetNode());
    const engine::Rect track = editor.Slider->GetNode().Get<engine::RectTransform>()->ScreenRect();
    player.MovePointer({track.x + track.width * editor.ConvertPriceToSliderValue(price), track.Center().y});
    player.Release();

    const auto stepWhile = [&](std::string_view button, const auto& condition) {
        for (int step = 0; step < MostSteps && condition(); ++step) {
            player.PressWidget(*editor.GetNode().Find(button));
            player.Release();
        }
    };
    stepWhile("PlusButton", [&] { return editor.GetCurrentPrice() < price - HalfACent; });
    stepWhile("MinusButton", [&] { return editor.GetCurrentPrice() > price + HalfACent; });
    player.Click("ConfirmPriceButton");
}

void UnpackFurniture(Player& player, Vec3 place, Vec3 facing) {
    const Vec3 stand = place - facing * game::FurnitureManager::Instance()->forwardDifference;
    player.WalkTo(stand, 0.12f);
    player.LookAt(stand + facing * 50.f + engine::axis::Up);
    player.Perform(ActionType::OPEN);
    player.Wait(1);
    player.Perform(ActionType::PLACE);
}

game::Checkout& Till() {
    return *Shop().GetCheckouts().front();
}

void SitAtTill(Player& player) {
    constexpr double GlideToSeat = 1.6;
    if (Till().PlayerInCheckout()) return;
    player.UseUntil(Till(), "the seat at the till", [] { return Till().PlayerInCheckout(); });
    player.Wait(GlideToSeat);
}

void SellToClient(Player& player) {
    constexpr double LongestWait = 180;
    constexpr double ArmComesUp = 1;
    game::Checkout& till = Till();
    player.WaitUntil(
        "a client at the till",
        [&] { return till.CurrentClient() && till.CurrentClient()->HasLaidProductsDown(); }, LongestWait);
    const Ref<game::StoreClient> client = till.CurrentClient();
    ScanGoods(player);
    player.WaitUntil(
        "the client to offer payment", [&] { return static_cast<bool>(client->PaymentObject()); }, 5);
    player.Wait(ArmComesUp);

    const bool byCard = client->PaymentObject()->PaymentType == game::CheckoutType::Card;
    player.Use(*client->PaymentObject());
    if (byCard) {
        TypeOnTerminal(player, till.AmountDue());
    } else {
        GiveChange(player, base::RoundToInt(till.RequiredChange() * 100));
    }
    player.WaitUntil("the sale to be booked", [&] { return till.CurrentClient() != client || !client; }, 1);
}

void ServeClient(Player& player) {
    SellToClient(player);
    DismissPopups(player);
}

void GiveChange(Player& player, int cents) {
    for (const int value : {5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1}) {
        for (; cents >= value; cents -= value) player.Click(base::Format("Money{0}", value));
    }
    player.Click("ConfirmChangeButton");
}

void TypeOnTerminal(Player& player, float amount) {
    for (const char key : base::FixedText(amount, 2))
        player.Click(key == '.' ? "KeyDot" : base::Format("Key{0}", key));
    player.Click("ConfirmPaymentButton");
}

}  // namespace driver
