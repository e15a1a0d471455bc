#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace game {

/// The notes and coins counted out on the counter.
class ChangePile {
public:
    float Amount() const { return amount; }

    /// Begins a pile at `place`, whose money comes out of `drawer`.
    void Begin(engine::Node& drawer, engine::Node& place);
    void Add(const engine::Template& moneyModel, float value);
    /// The money flies there and is gone.
    void SweepTo(engine::Vec3 destination);

private:
    engine::Ref<engine::Node> source, parent;
    std::vector<engine::Ref<engine::Node>> models;
    engine::Vec3 top;
    float amount = 0;
};

/// What a client hands over for a bill: the exact sum, or whole notes of one random size that exceed it.
float DrawCashReceived(float amountDue);

}  // namespace game
