/*
 * Registers a template for every product, piece of furniture and gym machine in the catalogue, and
 * gives each entry the template of the box it is delivered in. RegisterGoodsTemplates only stores
 * closures; the models and components are built when a template is instantiated. Cupboards get
 * their shelves from the model and the shelf grids from the products that are kept in that kind of
 * storage. The closures refer to the catalogue or look things up in it, so it must outlive them
 * and keep its entries in place.
 */
#include <set>

#include "content/catalogue/catalogue.h"
#include "content/layers.h"
#include "content/models/goods/boxes.h"
#include "content/models/goods/cupboards.h"
#include "content/models/goods/grids.h"
#include "content/shop/actions.h"
#include "content/shop/parts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"
#include "game/boxes/cardbox.h"
#include "game/boxes/cardbox_furniture.h"
#include "game/checkout/shop_product.h"
#include "game/gym/gym_machine.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/shelving/shelves_list.h"

namespace content {
namespace {

using game::ActionType;
using game::ShelfPlacingType;

/// Tappable, and named after the definition.
void Register(const game::GeneralProduct& definition, std::function<void(Node&)> build) {
    // Products, furniture and machines share one base path, so a template name has to be unique
    // across all three lists.
    engine::AddResource(
        std::string(game::GeneralProduct::baseProductsPath) + definition.productTemplateName,
        engine::Template{definition.productTemplateName, [build = std::move(build)](Node& node) {
                             node.SetLayer(layer::Interactable);
                             build(node);
                         }});
}

// Box is the component to add, which lets goods and furniture share one cardboard model. The grid
// is copied into the closure, which outlives this call.
template <class Box>
engine::Template BoxTemplate(std::string name, std::optional<ShelfPlacingType> grid) {
    return {std::move(name), [grid](Node& node) {
                node.SetLayer(layer::Interactable);
                const BoxModel model = BuildCardboardBox(node, grid);
                node.Add<engine::RigidBody>();
                Box& box = node.Add<Box>();
                box.Animation = model.flaps;
                box.spots = model.spots;
                box.GrabedPosition = node;
            }};
}

// Shared by cupboards and gym machines, so that both are moved and turned in the same way. The
// footprint is the renderer for the placing hint.
void MakeMovable(game::Furniture& furniture, Ref<engine::MeshRenderer> footprint) {
    furniture.defaultAction = ActionType::MOVE;
    furniture.PlacingHintRenderers = {std::move(footprint)};
    furniture.RotateActions = {Action(ActionType::ROTATE_LEFT), Action(ActionType::ROTATE_RIGHT)};
}

// Being a set, it holds a grid once however many products use it. A storage type without products
// gives an empty set, and its shelves then get no places for goods.
std::set<ShelfPlacingType> GridsUsedIn(game::StorageType storage) {
    std::set<ShelfPlacingType> grids;
    for (const game::ProductData& product : TheCatalogue().products) {
        if (product.storageType == storage) grids.insert(product.shelfPlacingType);
    }
    return grids;
}

/// The boards are part of the cupboard's one mesh, so each shelf gets a mat for the aim to outline.
Node& AddMat(const ShelfModel& shelf) {
    Node& mat = shelf.node->AddChild("Mat");
    // The size is part of the name, so mats of different sizes do not go by the same one.
    AddModel(mat, "Shelf mat" + engine::VectorText({shelf.area, 0}), [&](const Shaper& m) {
        m.Box({}, {shelf.area.x, 0.004f, shelf.area.y}, Lighter(palette::Steel, 0.6f));
    });
    return mat;
}

game::Shelf& BuildShelf(const ShelfModel& model, const std::set<ShelfPlacingType>& grids) {
    auto& shelf = model.node->Add<game::Shelf>();
    shelf.defaultAction = ActionType::PUT_ON;
    shelf.canInteractWithoutAim = true;
    shelf.ToOutline = AddMat(model);
    shelf.productPricePosition = model.price;
    // Every shelf is prepared for all grids of its storage type, since it is not known yet which
    // product will go on it. With two grids in use, a shelf gets two sets of spots over the same
    // area.
    for (const ShelfPlacingType grid : grids)
        shelf.ShelfPlacings.push_back({grid, AddSpots(*model.node, grid, model.area)});
    return shelf;
}

void BuildStockableCupboard(Node& node, game::StorageType storage) {
    const CupboardModel model = BuildCupboard(node, storage);
    auto& cupboard = node.Add<game::Cupboard>();
    MakeMovable(cupboard, model.footprint);

    // The body offers the move action as well, because aiming at a cupboard can otherwise end on
    // one of its shelves, whose action is PUT_ON. BuildCupboard must have made a child named Body.
    auto& handle = node.Find("Body")->Add<game::FurnitureReplaceHelper>();
    handle.defaultAction = ActionType::MOVE;
    handle.canInteractWithoutAim = true;

    auto& part = node.Add<game::ShelvesList>();
    part.ClientPosition = model.clientPosition;
    // Worked out once per cupboard and passed to all its shelves.
    const auto grids = GridsUsedIn(storage);
    for (const ShelfModel& shelf : model.shelves) part.Shelves.emplace_back(BuildShelf(shelf, grids));
    cupboard.ShelvesParts = {part};
}

// Called once per kind of wear, so a machine carries a separate effect, with its own mark, for
// dirt and for damage.
void AddWearEffect(Node& machine, game::GymMachineEffectType type, Ref<Node> mark) {
    auto& effect = machine.Add<game::GymMachineEffect>();
    effect.Type = type;
    effect.gameObjects = {std::move(mark)};
}

void BuildWorkingGymMachine(Node& node, GymMachineKind kind) {
    const GymMachineModel model = BuildGymMachine(node, kind);
    auto& machine = node.Add<game::GymMachine>();
    MakeMovable(machine, model.footprint);
    machine.MoveToClientPositions = model.approaches;
    machine.defaultClientPositionOnTraining = model.trainingSpot;
    machine.warning = model.warning;
    AddWearEffect(node, game::GymMachineEffectType::Dirty, model.dirt);
    AddWearEffect(node, game::GymMachineEffectType::Broke, model.damage);
    // Machines without an accessory are finished here, so anything meant for all machines belongs
    // above this line.
    if (!model.accessory) return;
    auto& weight = node.Add<game::GymMachineAdditionalAccessory>();
    weight.accessory = model.accessory;
    weight.requiredJointId = "RightHand";
    machine.additionalAccessories = {weight};
}

}  // namespace

void RegisterGoodsTemplates() {
    Catalogue& catalogue = TheCatalogue();
    // The entry must be taken by reference: the box template is written into the catalogue, and
    // the packages are keyed by the entry's address, which a copy would not have.
    for (game::ProductData& product : catalogue.products) {
        // Boxes are told apart by their names, so the brackets keep one name from containing another.
        const std::string boxName = base::Format("Box ({0})", product.shelfPlacingType);
        // Products with the same grid get boxes of the same name. Were two grids called 1 and 12,
        // "Box 1" would be found within "Box 12", but "Box (1)" is not within "Box (12)".
        product.cardboxTemplate = BoxTemplate<game::Cardbox>(boxName, product.shelfPlacingType);
        Register(product, [&package = catalogue.packages.at(&product)](Node& node) {
            AddModel(node, package);
            node.Add<game::ShopProduct>();
        });
    }

    // Furniture and gym machines all arrive in this one kind of box, which has no grid because it
    // holds no goods for the shelves.
    const auto furnitureBox = BoxTemplate<game::CardboxFurniture>("Furniture box", std::nullopt);
    for (game::FurnitureData& piece : catalogue.furniture) {
        piece.cardboxTemplate = furnitureBox;
        Register(piece, [storage = piece.storageType](Node& node) { BuildStockableCupboard(node, storage); });
    }
    for (game::GymMachineData& machine : catalogue.gymMachines) {
        machine.cardboxTemplate = furnitureBox;
        // The kind is looked up during registration, so a machine without an entry in gymModels
        // shows up here and not when it is first built.
        Register(machine, [kind = catalogue.gymModels.at(&machine)](Node& node) {
            BuildWorkingGymMachine(node, kind);
        });
    }
}

}  // namespace content
