/*
 * Builds the walking people of the forecourt as templates, which pair a name with a function that
 * fills a node. Shoppers and workers get the same legs from AddLegs and then differ: a shopper's
 * look is fixed when its template is made, while a worker's clothes depend on its job and are put
 * on anew when it is hired. The components hold references into the body model, so whatever
 * replaces the body must renew those too.
 */
#include "content/forecourt/parts.h"
#include "content/kit/viewer_effects.h"
#include "content/layers.h"
#include "content/models/people/person.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/pusher.h"
#include "game/gym/gym_machine_parts.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/store_client.h"
#include "game/shoppers/walking_client.h"
#include "game/workers/worker_model.h"
#include "game/workers/worker_npc.h"

namespace content::forecourt {
namespace {

// WalkSpeed goes to both the agent and the legs. Change them together, or the two disagree about
// the pace.
game::WalkingClient& AddLegs(Node& node) {
    node.Add<HiddenUpClose>();
    auto& body = node.Add<engine::Pusher>();
    body.radius = PersonRadius;
    body.height = PersonHeight;
    node.Add<engine::NavAgent>().speed = WalkSpeed;
    auto& legs = node.Add<game::WalkingClient>();
    legs.agentSpeed = WalkSpeed;
    return legs;
}

game::StoreClientGymMachineAccessoryJoint& AddGrip(Node& hand) {
    auto& joint = hand.Add<game::StoreClientGymMachineAccessoryJoint>();
    joint.Id = "RightHand";
    joint.Transform = hand;
    return joint;
}

// BuildShopper comes first because the components below are pointed at the parts that it returns.
// The hand is dereferenced for the grip, so a look without one cannot be used here.
void BuildCustomer(Node& node, int look) {
    const PersonModel person = BuildShopper(node, look);
    AddLegs(node);

    auto& model = node.Add<game::ClientModel>();
    model.head = person.head;
    model.ShoppingBag = person.bag;

    auto& client = node.Add<game::StoreClient>();
    client.BoughtProductParent = person.bagContent;
    client.HandProductPos = person.hand;
    client.MoneyPos = person.payment;
    client.InfoPos = person.bubble;
    client.GymBandPos = person.wrist;
    client.Pivot = person.pivot;
    client.GymMachineAccessoryJoints = {AddGrip(*person.hand)};
}

// The pump attendant's uniform also serves any value that has no case of its own.
Uniform UniformFor(game::WorkerType job) {
    switch (job) {
        case game::WorkerType::CarWasher: return Uniform::CarWasher;
        case game::WorkerType::Cashier: return Uniform::Cashier;
        case game::WorkerType::GasPump: break;
    }
    return Uniform::PumpAttendant;
}

// Runs while the worker is being built and again at hiring. The old body goes at once, so that the
// new one is the only child called "Body", and `_animation` is pointed at the new body's animator.
// `_workerModel` must be set before the call.
void Dress(game::WorkerNPC& worker, Uniform uniform) {
    if (const auto body = worker.GetNode().Find("Body")) body->DestroyNow();
    worker._workerModel->_animation = BuildWorker(worker.GetNode().AddChild("Body"), uniform).animator;
}

void BuildEmployee(Node& node) {
    node.SetLayer(layer::Interactable);
    // The player bumps into a worker and aims at one. Boxes are not stopped by it but pushed aside by its
    // legs, as by a shopper's: moved by the scene, it could only shove them out of itself into whatever lies
    // beyond.
    node.Add<engine::CapsuleCollider>(PersonRadius, PersonHeight, Vec3(0, PersonHeight / 2, 0))
        .SetStopsBodies(false);

    auto& model = node.Add<game::WorkerModel>();
    model._idleAnimationClip = clip::Idle;
    model._walkingAnimationClip = clip::Walk;
    model._interactionAnimationClip = clip::Work;

    auto& worker = node.Add<game::WorkerNPC>();
    worker.defaultAction = game::ActionType::USE;
    worker._walkingClient = AddLegs(node);
    worker._workerModel = model;
    worker._outline = node.Add<engine::Outline>();
    worker._outline->SetEnabled(false);

    // Any template may get any job, so the right uniform is known only once the worker is hired.
    Dress(worker, Uniform::Cashier);
    worker.WorkerWasHired.Subscribe(&worker, [](game::WorkerNPC& hired) {
        Dress(hired, UniformFor(hired.WorkerType()));
        // The new animator has not been told what the worker is doing, so one who is hired in
        // mid-walk needs the clip started again.
        if (hired._walkingClient->IsWalking()) hired._workerModel->PlayWalkingAnimation();
    });
}

}  // namespace

// `look` is captured by value, since the functions outlive the loop variable.
std::vector<engine::Template> ShopperTemplates() {
    std::vector<engine::Template> templates;
    for (int look = 0; look < ShopperLooks; ++look) {
        templates.push_back({"Shopper", [look](Node& node) { BuildCustomer(node, look); }});
    }
    return templates;
}

engine::Template WorkerTemplate() {
    return {"Worker", BuildEmployee};
}

}  // namespace content::forecourt
