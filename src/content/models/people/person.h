#pragma once

#include "content/kit/model.h"
#include "content/models/people/clips.h"

namespace content {

constexpr int ShopperLooks = 10;

enum class Uniform { CarWasher, Cashier, PumpAttendant };

/// What a collider round a person should measure.
constexpr float PersonHeight = 1.72f;
constexpr float PersonRadius = 0.26f;

/// A figure that stands on its node and faces +z. It has no collider.
struct PersonModel {
    /// A child of the figure's node that holds the whole body and the animator. No clip moves it.
    Ref<Node> pivot;
    /// Has `PersonClips` and idles by default.
    Ref<engine::Animator> animator;
    Ref<Node> head;        ///< No clip turns it; it looks ahead at no rotation.
    Ref<Node> bag;         ///< In the left hand; hidden at first.
    Ref<Node> bagContent;  ///< Where the bag is, also while that is hidden.
    Ref<Node> hand;        ///< The right one. What it holds is upright while the arm reaches out.
    Ref<Node> payment;     ///< Shows the top of a flat thing to one who faces the held-out hand.
    Ref<Node> wrist;       ///< The right one; the arm runs along its y axis.
    Ref<Node> bubble;      ///< Above the head.
};

/// `look` is below `ShopperLooks`.
PersonModel BuildShopper(Node& node, int look);
PersonModel BuildWorker(Node& node, Uniform uniform);

}  // namespace content
