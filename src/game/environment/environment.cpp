#include "game/environment/environment.h"

#include <algorithm>

#include "base/log.h"
#include "engine/physics/physics.h"
#include "game/boxes/cardbox_general.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/checkout/price_label.h"
#include "game/environment/object_spawner.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/supermarket/supermarket.h"
#include "game/utility/followers.h"
#include "wrenly/list_extensions.h"

namespace game {
namespace {

constexpr float LowestRestingHeight = -2;
constexpr float HighestRestingHeight = 1.5f;
constexpr int StepsToDropOneBox = 30;
constexpr int StepsToSettleAll = 50;

void RunSimulation(int steps) {
    for (int step = 0; step < steps; ++step) engine::physics::Step();
}

}  // namespace

void Environment::OnStart() {
    // A label must not catch the aim while the player carries something to its shelf.
    InteractionSystem& system = *InteractionSystem::Instance();
    system.OnObjectGrabbed.Subscribe(this, [this](auto&) { TurnPriceColliders(false); });
    system.OnGrabbedThrowed.Subscribe(this, [this](auto) { TurnPriceColliders(true); });
    FurnitureManager::Instance()->OnNewFurniturePlaced.Subscribe(this, &Environment::OnNewFurniturePlaced);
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

std::vector<engine::Ref<CardboxGeneral>> Environment::GetAllCardboxes() const {
    auto boxes = CardboxSpawner->GetNode().GetAllInChildren<CardboxGeneral>();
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

void Environment::LoadCardboxes() {
    const auto records = DataSaver::Instance()->LoadCardboxes();
    if (records.empty()) return;
    for (const CardboxSaveTable& record : records) RestoreCardbox(record);
    RunSimulation(StepsToSettleAll);
    // A box that rolled into the warehouse meanwhile has saved a list that was not yet complete.
    SaveCardboxes(false);
}

void Environment::RestoreCardbox(const CardboxSaveTable& record) {
    GeneralProduct* product = FindBoxedProduct(record.ProductType, record.ProductTypeId);
    if (!product) {
        base::LogError("Not found product data for: product type: {0}, id: {1}", record.ProductType,
                       record.ProductTypeId);
        return;
    }
    engine::Node& box = SpawnCardbox(product->cardboxTemplate, product, record.ProductsNumber).GetNode();
    const bool lost = !IsSaveCardboxPosition(record.Position);
    box.SetWorldPose(
        {lost ? CardboxSpawner->GetSaveAreaPosition() : record.Position, engine::FromEuler(record.Rotation)});
    if (lost) RunSimulation(StepsToDropOneBox);
}

bool Environment::IsSaveCardboxPosition(engine::Vec3 position) {
    return DataSaver::Instance()->IsOnGrounds(position) && position.y > LowestRestingHeight &&
           position.y < HighestRestingHeight;
}

}  // namespace game
