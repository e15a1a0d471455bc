/*
 * Assembles a figure as a tree of joint nodes with models on its parts. The pivot holds the shadow
 * and the hips; the hips carry the legs and the chest, and the chest carries the arms and the neck
 * with the head. Joint names and lengths come from the skeleton that the clips are baked with, so
 * the tracks and the nodes match. BuildPerson also hangs the anchors for bag, hand and bubble, and
 * starts the animator.
 */
#include "content/models/people/person.h"

#include "content/models/people/look.h"
#include "content/models/people/skeleton.h"

namespace content {
namespace {

using namespace skeleton;

/// Between the top of the head and the foot of a speech bubble.
constexpr float BubbleClearance = 0.15f;

/// Limbs are named for their colours alone, so that all figures who wear those share them.
Node& AddArm(Node& chest, const Side& side, const Look& look) {
    Node& shoulder = chest.AddChild(side.shoulder, {side.sign * ShoulderSpread, ShoulderHeight, 0});
    // A shape that came to use another field of the look would need that in its name too, or
    // figures would share a model that does not fit them.
    AddModel(shoulder, "Upper arm " + look.top.Hex(), [&](const Shaper& m) { ShapeUpperArm(m, look.top); });
    Node& elbow = shoulder.AddChild(side.elbow, {0, -UpperArmLength, 0});
    AddModel(elbow, "Forearm " + look.skin.Hex(), [&](const Shaper& m) { ShapeForearm(m, look.skin); });
    return elbow;
}

void AddLeg(Node& hips, const Side& side, const Look& look) {
    Node& hip = hips.AddChild(side.hip, {side.sign * HipSpread, 0, 0});
    AddModel(hip, "Thigh " + look.legs.Hex(), [&](const Shaper& m) { ShapeThigh(m, look.legs); });
    AddModel(hip.AddChild(side.knee, {0, -ThighLength, 0}), "Shin " + look.legs.Hex() + look.shoes.Hex(),
             [&](const Shaper& m) { ShapeShin(m, look.legs, look.shoes); });
}

void AddHandAnchors(PersonModel& person, Node& leftForearm, Node& rightForearm) {
    person.bag = leftForearm.AddChild("ShoppingBag", {0, -ForearmLength, 0}, {10, 0, 5});
    AddModel(*person.bag, "Shopping bag", ShapeBag);
    person.bag->SetActive(false);
    // A child of the forearm and not of the bag, so hiding the bag does not switch it off.
    person.bagContent = leftForearm.AddChild("BagContent", {0, -ForearmLength - 0.3f, -0.04f});

    // A forearm that reaches out is pitched up by a right angle, which these two undo.
    person.hand = rightForearm.AddChild("Hand", {0, -ForearmLength - 0.07f, -0.07f}, {90, 0, 0});
    person.payment = rightForearm.AddChild("Payment", {0, -ForearmLength - 0.06f, 0.05f}, {90 + 55, 0, 0});
    person.wrist = rightForearm.AddChild("Wrist", {0, 0.075f - ForearmLength, 0});
}

PersonModel BuildPerson(Node& node, const std::string& name, const Look& look) {
    PersonModel person;
    // At rest a bun ends at 0.8 + 0.56 + 0.448, or 1.808, which is above PersonHeight but still
    // below the bubble's foot at 1.87.
    person.bubble = node.AddChild("Bubble", {0, PersonHeight + BubbleClearance, 0});
    Node& pivot = node.AddChild("Pivot");
    person.pivot = pivot;
    AddModel(pivot.AddChild("Shadow"), "Person's shadow",
             [](const Shaper& m) { m.Shadow({}, {0.36f, 0.3f}, 0.2f, 0.3f); });

    Node& hips = pivot.AddChild(Hips, {0, LegLength, 0});
    for (const Side& side : Sides) AddLeg(hips, side, look);
    // No offset here, because the heights of the shoulders and the neck are measured from the
    // hips.
    Node& chest = hips.AddChild(Chest);
    AddModel(chest, name + " torso", [&](const Shaper& m) { ShapeTorso(m, look); });
    // Clips turn the neck, which leaves the head below it free for a rotation of its own.
    person.head = chest.AddChild(Neck, {0, NeckHeight, 0}).AddChild("Head");
    AddModel(*person.head, name + " head", [&](const Shaper& m) { ShapeHead(m, look); });
    Node& leftForearm = AddArm(chest, Sides[Left], look);
    AddHandAnchors(person, leftForearm, AddArm(chest, Sides[Right], look));

    person.animator = pivot.Add<engine::Animator>();
    person.animator->clips = PersonClips();
    person.animator->defaultClip = clip::Idle;
    person.animator->Play();
    return person;
}

}  // namespace

PersonModel BuildShopper(Node& node, int look) {
    return BuildPerson(node, "Shopper " + std::to_string(look), ShopperLook(look));
}

PersonModel BuildWorker(Node& node, Uniform uniform) {
    return BuildPerson(node, "Worker " + std::to_string(static_cast<int>(uniform)), WorkerLook(uniform));
}

}  // namespace content
