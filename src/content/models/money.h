#pragma once

#include "content/kit/model.h"

// These lie flat around their origin and have no collider.
namespace content {

constexpr int CardDesigns = 3;

/// Of the paper or the metal.
Color MoneyColor(int cents);
/// A coin below 100 cents, a note from there on.
void BuildMoney(Node& node, int cents);
/// A fan of notes, as a client holds it out.
void BuildCash(Node& node);
void BuildCard(Node& node, int design);

}  // namespace content
