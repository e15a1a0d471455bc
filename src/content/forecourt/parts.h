#pragma once

#include <vector>

#include "content/models/signs.h"
#include "engine/scene/template.h"

namespace engine {
class Image;
class Label;
class LineRenderer;
class Spline;
}  // namespace engine

namespace game {
class PriceLabel;
}

// The pieces that the forecourt is put together from.
namespace content::forecourt {

void BuildFuelStation(Node& root);
void BuildCarWash(Node& root);

std::vector<engine::Template> ShopperTemplates();
engine::Template WorkerTemplate();
std::vector<engine::Template> CarTemplates();
engine::Template TankerTemplate();
engine::Template FillerTruckTemplate();

/// `points` are in world space, and `parent` lies at the origin.
engine::Spline& AddRoute(Node& parent, std::string name, std::vector<Vec3> points);
engine::Label& AddPlateText(const Plate& plate, Color color = palette::White);
/// Gives the image whose fill amount is the reading.
engine::Image& AddGauge(const Plate& plate, Color color);
game::PriceLabel& WirePriceTag(const PriceTag& tag);
/// Switched off until its ends are known.
engine::LineRenderer& AddHose(Node& node);
/// Makes an arrow or a sign bob, so that it catches the eye.
Node& Bobbing(Node& node);

}  // namespace content::forecourt
