/*
 * Counts out change as money models that fly from the drawer to the counter, and draws the sum a
 * client pays with. Begin sets where the money comes from and where it lands, so it must run
 * before Add. The amount covers what Add has put down since the last sweep.
 */
#include "game/checkout/change_pile.h"

#include <array>
#include <cmath>

#include "base/random.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float FlightSeconds = 0.3f;
// Longer than the flight, so the money has shrunk away before it is destroyed.
constexpr float SweptLifetime = 0.4f;
constexpr float PileRadius = 0.1f;
constexpr float ModelThickness = 0.001f;

/// Zero stands for the exact sum.
constexpr auto NoteSizes = std::to_array<float>({0, 0.5f, 1, 5, 10, 50, 100});
constexpr float LargestNoteGivenInExcess = 10;
constexpr int MostExtraNotes = 2;

}  // namespace

void ChangePile::Begin(engine::Node& drawer, engine::Node& place) {
    SweepTo(drawer.Position());
    source = drawer;
    parent = place;
    top = place.Position();
}

void ChangePile::Add(const engine::Template& moneyModel, float value) {
    amount += value;
    engine::Node& model = engine::Instantiate(moneyModel, engine::Pose{source->Position()}, parent.Get());
    const engine::Vec2 scatter = engine::RandomInsideUnitCircle() * PileRadius;
    engine::tween::Move(model, top + engine::Vec3(scatter.x, 0, scatter.y), FlightSeconds);
    engine::tween::RotateEuler(model, {0, 360 * base::Random().Value(), 0}, FlightSeconds);
    top.y += ModelThickness;
    models.emplace_back(model);
}

void ChangePile::SweepTo(engine::Vec3 destination) {
    amount = 0;
    // Emptying the list first lets new money be added while the old still flies.
    for (const auto& model : std::exchange(models, {})) {
        engine::tween::Kill(*model);
        engine::tween::Scale(*model, {}, FlightSeconds);
        engine::tween::Move(*model, destination, FlightSeconds);
        model->Destroy(SweptLifetime);
    }
}

float DrawCashReceived(float amountDue) {
    const float note = NoteSizes[base::Random().Range(0, static_cast<int>(NoteSizes.size()))];
    if (note == 0) return amountDue;
    const int extraNotes = note <= LargestNoteGivenInExcess ? base::Random().Range(0, MostExtraNotes + 1) : 0;
    // One note more than fits into the bill makes the sum exceed it: 12.30 in fives truncates to
    // 2, which gives 15, or 20 or 25 with extra notes.
    return note * (std::trunc(amountDue / note) + 1 + static_cast<float>(extraNotes));
}

}  // namespace game
