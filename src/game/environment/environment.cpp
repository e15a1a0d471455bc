#include "game/environment/environment.h"

#include <algorithm>

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/boxes/cardbox_general.h"
#include "game/boxes/warehouse.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/checkout/price_label.h"
#include "game/environment/cardbox_heap.h"
#include "game/environment/object_spawner.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/strings/localization_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/utility/followers.h"
#include "wrenly/list_extensions.h"

namespace game {
namespace {

constexpr float LowestRestingHeight = -2;
/// No pile that deliveries or a player make reaches this high: a box saved above it hangs over nothing.
constexpr float HighestPileHeight = 10;
constexpr float HighestRestingHeight = 1.5f;
constexpr std::size_t StepsToSettleAll = 50;
/// A box with its goods takes about a millisecond to make, so a frame of this many still answers a quit.
constexpr int BoxesPerFrame = 100;
/// Finding what holds a box takes a ray and a query of what lies about it.
constexpr int BoxesSortedPerFrame = 1000;
/// A box laid in the save area looks through the boxes that lie there already, which may be thousands.
constexpr int BoxesPlacedPerFrame = 50;
/// Random places of the save area looked at for a box, for one where it lies on something.
constexpr int SaveAreaPlacesTried = 4;
/// Boxes laid in the save area over nothing at rest fall, and thousands falling together on its narrow
/// pile take the solver seconds a step: past this many, a box that finds no rest there has no room.
constexpr int MostFallingInSaveArea = 200;
/// A step costs the more the more boxes there are, so the settling of many is spread over frames, each
/// taking as many steps as makes this many boxes stepped.
constexpr std::size_t BoxStepsPerFrame = 10000;
/// Long enough to read the message about boxes without room twice over.
constexpr float WithoutRoomMessageSeconds = 10;

/// Boxes stand higher than the grounds reach for furniture, a storey: a thousand that deliveries left on the
/// pad pile some three and a half metres high.
bool IsOnGroundsAboveFloor(engine::Vec3 position) {
    return DataSaver::Instance()->IsOnGrounds({position.x, 0, position.z}) &&
           position.y > LowestRestingHeight && position.y < HighestPileHeight;
}

}  // namespace

void Environment::OnStart() {
    // A label must not catch the aim while the player carries something to its shelf.
    InteractionSystem& system = *InteractionSystem::Instance();
    system.OnObjectGrabbed.Subscribe(this, [this](auto&) { TurnPriceColliders(false); });
    system.OnGrabbedThrowed.Subscribe(this, [this](auto) { TurnPriceColliders(true); });
    FurnitureManager::Instance()->OnNewFurniturePlaced.Subscribe(this, &Environment::OnNewFurniturePlaced);
    GameManager::PostInitialized().Subscribe(this, &Environment::TellBoxesWithoutRoom);
}

void Environment::TellBoxesWithoutRoom() const {
    if (withoutRoom.Count() == 0) return;
    const std::string text =
        withoutRoom.thrown == 0
            ? LocalizationManager::GetLocalizedStringParams("HUD_BOXES_WITHOUT_ROOM", {withoutRoom.stored})
            : LocalizationManager::GetLocalizedStringParams("HUD_BOXES_WITHOUT_ROOM_EMPTY",
                                                            {withoutRoom.stored, withoutRoom.thrown});
    MainUi().EnqueueMessage(text, WithoutRoomMessageSeconds);
}

void Environment::OnNewFurniturePlaced(Furniture& furniture) {
    Supermarket->AddNewFurnitureIfNeeded(furniture);
    Supermarket->UpdateNavmesh();
    SaveCardboxes(false);
}

engine::Node& Environment::CreatePrice() const {
    return engine::Instantiate(PriceTemplate);
}

engine::Node& Environment::CreateCash() const {
    return engine::Instantiate(CashTemplate);
}

engine::Node& Environment::CreateCard() const {
    return engine::Instantiate(Wrenly::Utils::ListExtensions::RandomItem(CardTemplates));
}

engine::Node& Environment::CreateGymBand() const {
    return engine::Instantiate(Wrenly::Utils::ListExtensions::RandomItem(GymBandTemplates));
}

Info3dObject& Environment::CreateInfo(engine::Vec3 position) const {
    return *engine::Instantiate(InfoTemplate, engine::Pose{position}).Get<Info3dObject>();
}

void Environment::AddPriceLabel(const ProductData* product, PriceLabel& label) {
    priceLabels[product].emplace_back(label);
}

void Environment::RemovePriceLabel(const ProductData* product, PriceLabel& label) {
    std::erase(priceLabels[product], &label);
}

void Environment::UpdatePrices(const ProductData* product, float price) {
    for (const auto& label : priceLabels[product]) {
        if (label) label->UpdatePrice(price, !product->HasAvailablePrice());
    }
}

void Environment::TurnPriceColliders(bool flag) {
    for (const auto& [product, labels] : priceLabels) {
        for (const auto& label : labels) {
            if (label) label->SetColliderEnabled(flag);
        }
    }
}

bool Environment::IsSupermarketOpen() const {
    return Supermarket->IsOpen();
}

void Environment::SetSupermarketOpen(bool flag) {
    Supermarket->SetOpen(flag);
}

bool Environment::AreMoreProductsToCheckout() const {
    const std::size_t stockedParts = Supermarket->GetFullCupboardParts().size();
    base::LogInfo("full shelves {0}", stockedParts);
    return stockedParts != 0 || std::ranges::any_of(Supermarket->GetCheckouts(), [](const auto& checkout) {
               return checkout->GetQueueLength() > 0;
           });
}

CardboxGeneral& Environment::SpawnCardboxAt(ObjectSpawner& spawner, const engine::Template& cardboxTemplate,
                                            GeneralProduct* product, int count) {
    engine::Node& node = spawner.SpawnObject(cardboxTemplate);
    node.SetParent(&CardboxSpawner->GetNode());
    CardboxGeneral& box = *node.Get<CardboxGeneral>();
    box.Init(product, count);
    return box;
}

CardboxGeneral& Environment::SpawnCardbox(const engine::Template& cardboxTemplate, GeneralProduct* product,
                                          int count) {
    return SpawnCardboxAt(*CardboxSpawner, cardboxTemplate, product, count);
}

CardboxGeneral& Environment::SpawnSingleCardbox(GeneralProduct* product) {
    return SpawnCardbox(product->cardboxTemplate, product, product->AmountInBox());
}

engine::Ref<CardboxGeneral> Environment::SpawnClosestSpawnerCardbox(const engine::Template& cardboxTemplate,
                                                                    GeneralProduct* product, int count) {
    const auto spawner = ObjectSpawner::GetPlayerClosestSpawner();
    if (!spawner) return nullptr;
    CardboxGeneral& box = SpawnCardboxAt(*spawner, cardboxTemplate, product, count);
    // The goods are leaving the warehouse's stock, so the next save must have their box.
    SaveCardboxes(false);
    return box;
}

// Every loose box is a child of the spawner, and no box holds another: a search of the whole tree would also
// go through each box's goods, flaps and labels, which with a thousand boxes costs more than the save itself.
std::vector<engine::Ref<CardboxGeneral>> Environment::GetAllCardboxes() const {
    std::vector<engine::Ref<CardboxGeneral>> boxes;
    for (const engine::Node* child : CardboxSpawner->GetNode().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const auto box = child->Get<CardboxGeneral>()) boxes.push_back(box);
    }
    if (const auto carried = InteractionSystem::Instance()->GetGrabbedCardbox()) boxes.push_back(carried);
    std::erase_if(boxes, [](const auto& box) { return box->IsPendingDestroy(); });
    return boxes;
}

void Environment::SaveCardboxes(bool force) {
    DataSaver::Instance()->SaveCardboxes(GetAllCardboxes(), force);
}

void Environment::SaveData(bool force) {
    Supermarket->SaveData(false);
    SaveCardboxes(force);
}

engine::Routine Environment::LoadCardboxes() {
    const auto records = DataSaver::Instance()->LoadCardboxes();
    if (records.empty()) co_return;
    // Every box is held by a reference that reads empty once it is gone, since the warehouse's zone may
    // store and destroy any box that lies in it while the load goes on over frames.
    std::vector<engine::Ref<CardboxGeneral>> inPlace, displaced;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (index > 0 && index % BoxesPerFrame == 0) co_await engine::NextFrame();
        const auto box = RestoreCardbox(records[index]);
        if (!box) continue;
        (box->GetNode().IsActiveSelf() ? inPlace : displaced).push_back(box);
    }
    CardboxHeapSorter heap(std::move(inPlace), HighestRestingHeight);
    while (heap.SortOut(BoxesSortedPerFrame)) co_await engine::NextFrame();
    for (const auto& box : heap.Heap().loose) {
        if (box) box->GetNode().Get<engine::RigidBody>()->Wake();
    }
    displaced.insert(displaced.end(), heap.Heap().lost.begin(), heap.Heap().lost.end());
    std::vector<engine::Ref<CardboxGeneral>> roomless;
    int mayFall = MostFallingInSaveArea;
    for (std::size_t index = 0; index < displaced.size(); ++index) {
        if (index > 0 && index % BoxesPlacedPerFrame == 0) co_await engine::NextFrame();
        const auto& box = displaced[index];
        if (box && !box->IsPendingDestroy() && !PutInSaveArea(*box, heap, mayFall)) roomless.push_back(box);
    }
    KeepWithoutRoom(roomless);
    const std::size_t stepsPerFrame = std::max<std::size_t>(1, BoxStepsPerFrame / records.size());
    for (std::size_t step = 0; step < StepsToSettleAll; ++step) {
        if (step > 0 && step % stepsPerFrame == 0) co_await engine::NextFrame();
        engine::physics::Step();
    }
    // A box that rolled into the warehouse meanwhile has saved a list that was not yet complete.
    SaveCardboxes(false);
}

engine::Ref<CardboxGeneral> Environment::RestoreCardbox(const CardboxSaveTable& record) {
    GeneralProduct* product = FindBoxedProduct(record.ProductType, record.ProductTypeId);
    if (!product) {
        base::LogError("Not found product data for: product type: {0}, id: {1}", record.ProductType,
                       record.ProductTypeId);
        return nullptr;
    }
    CardboxGeneral& box = SpawnCardbox(product->cardboxTemplate, product, record.ProductsNumber);
    engine::Node& node = box.GetNode();
    const engine::Quat rotation = engine::FromEuler(record.Rotation);
    if (IsOnGroundsAboveFloor(record.Position)) {
        node.SetWorldPose({record.Position, rotation});
        node.Get<engine::RigidBody>()->Sleep();
        if (!IsPlaceTaken(box)) return box;
    } else {
        node.SetWorldPose({node.Position(), rotation});
    }
    // It waits out of the world until the others lie where they were, so that no number of boxes saved on
    // one spot or far away piles up anywhere meanwhile.
    node.SetActive(false);
    return box;
}

/// At a random place of the save area, laid on what lies there already, so that neither a drop nor a
/// box in another wakes the heap there. One that comes to lie on something at rest rests too; where the
/// place leaves it caught on the side of another over a gap, a few others are tried, since its fall would
/// knock the heap about it awake.
bool Environment::PutInSaveArea(CardboxGeneral& box, CardboxHeapSorter& heap, int& mayFall) const {
    engine::Node& node = box.GetNode();
    node.SetActive(true);
    bool rests = false;
    for (int place = 0; place < SaveAreaPlacesTried && !rests; ++place) {
        node.SetPosition(CardboxSpawner->GetSaveAreaPosition());
        node.SetPosition(node.Position() + engine::Vec3(0, DropOntoTop(box), 0));
        rests = std::ranges::any_of(FindHolders(box), [&](const CardboxGeneral* holder) {
            return !holder || heap.IsAtRest(*holder);
        });
    }
    engine::RigidBody& body = *node.Get<engine::RigidBody>();
    if (rests) {
        body.Sleep();
        heap.AddAtRest(box);
    } else if (mayFall > 0) {
        --mayFall;
        body.Wake();
    } else {
        node.SetActive(false);
        return false;
    }
    return true;
}

// All in one frame, with the save of the list, so that no save holds both a box and the stock made of it.
void Environment::KeepWithoutRoom(const std::vector<engine::Ref<CardboxGeneral>>& boxes) {
    withoutRoom = {};
    for (const auto& box : boxes) {
        if (!box || box->IsPendingDestroy()) continue;
        ++(Warehouse::Book(*box) ? withoutRoom.stored : withoutRoom.thrown);
        box->GetNode().Destroy();
    }
    if (withoutRoom.Count() == 0) return;
    base::LogWarning(
        "No room on the lot for {0} saved boxes: {1} went to the warehouse, {2} empty were thrown away",
        withoutRoom.Count(), withoutRoom.stored, withoutRoom.thrown);
    SaveCardboxes(false);
}

}  // namespace game
