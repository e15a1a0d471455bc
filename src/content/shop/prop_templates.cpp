/*
 * Fills the environment's templates, each a name and a function that furnishes the node it is
 * handed, so SetPropTemplates itself builds no props. Cash, cards and gym bands share
 * MakeTappable, and the first two get their payment part from MakePayment. The materials for
 * placing furniture are the exception: they are made at once and handed over finished.
 */
#include "content/forecourt/parts.h"
#include "content/kit/viewer_effects.h"
#include "content/layers.h"
#include "content/models/gym.h"
#include "content/models/money.h"
#include "content/models/signs.h"
#include "content/shop/parts.h"
#include "content/ui/kit.h"
#include "content/ui/world_signs.h"
#include "engine/physics/collider.h"
#include "game/checkout/payment_object.h"
#include "game/environment/environment.h"
#include "game/gym/gym_band.h"
#include "game/utility/followers.h"

namespace content {
namespace {

const Vec2 ShelfTagSize{0.2f, 0.07f};
const Vec2 BubbleSize{2.2f, 0.6f};
/// Much larger than a note or a card, so that a finger cannot miss it.
const Vec3 HeldOutReach{0.3f};

void BuildShelfTag(Node& node) {
    forecourt::WirePriceTag(BuildPriceTag(node, ShelfTagSize));
}

// Taps are meant to meet this box and not the thin model inside it.
void MakeTappable(Node& node) {
    node.SetLayer(layer::Interactable);
    node.Add<engine::BoxCollider>(HeldOutReach);
}

// Cash and cards differ only in the type given here; picking up is the default action of both.
void MakePayment(Node& node, game::CheckoutType type) {
    MakeTappable(node);
    auto& payment = node.Add<game::PaymentObject>();
    payment.defaultAction = game::ActionType::PICK_UP;
    payment.PaymentType = type;
}

void BuildBubble(Node& node) {
    using namespace ui;
    // SteadySize works on this node in between, so the outer one, which the template's user gets,
    // keeps its own scale.
    Node& sized = node.AddChild("Sized");
    sized.Add<SteadySize>(2.6f, 0.2f, 2.2f);
    // The bubble's forward axis points at the reader, and a sign is read from behind its own. The pill stands
    // on the node and grows upwards with its scale and its lines, so that the speaker's head never covers it.
    Node& sign = AddSign(sized, "Sign", BubbleSize, {0, BubbleSize.y / 2, 0}, {0, 180, 0});
    node.Add<game::Info3dObject>().label =
        AddBubble(sign, "Bubble", {Wide(), Bottom(0, 0)}, type::Heading.Sized(22).In(palette::Ink).Centered(),
                  palette::White);
}

engine::MaterialPtr GhostMaterial(Color color) {
    return NewMaterial(color.WithAlpha(0.7f), Finish::Glass);
}

}  // namespace

void SetPropTemplates(game::Environment& environment) {
    environment.PriceTemplate = {"Price tag", BuildShelfTag};
    environment.InfoTemplate = {"Speech bubble", BuildBubble};
    environment.CashTemplate = {"Cash", [](Node& node) {
                                    BuildCash(node);
                                    MakePayment(node, game::CheckoutType::Cash);
                                }};
    // One template for each design, in the order of their numbers.
    for (int design = 0; design < CardDesigns; ++design) {
        // The design is captured by value: the function outlives the loop, and a reference to the
        // counter would dangle.
        environment.CardTemplates.push_back({"Card", [design](Node& node) {
                                                 BuildCard(node, design);
                                                 MakePayment(node, game::CheckoutType::Card);
                                             }});
    }
    for (const Color color : {palette::Orange, palette::Teal, palette::Purple}) {
        environment.GymBandTemplates.push_back({"Gym band", [color](Node& node) {
                                                    BuildGymBand(node, color);
                                                    MakeTappable(node);
                                                    // Set for bands only; MakePayment does not touch
                                                    // such a flag.
                                                    node.Add<game::GymBandObject>().canInteractWithoutAim =
                                                        true;
                                                }});
    }
    environment.PlacingFurnitureMaterial = GhostMaterial(Lighter(palette::Green));
    environment.PlacingFailFurnitureMaterial = GhostMaterial(palette::Red);
}

}  // namespace content
