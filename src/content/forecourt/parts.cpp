/*
 * Small building blocks that attach components to the forecourt's nodes and hand back the one that
 * callers go on to wire or update. Text, gauges and price tags start from a Plate, whose node and
 * size decide where the sign sits and how large it is.
 */
#include "content/forecourt/parts.h"

#include "content/ui/world_signs.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/spline/spline.h"
#include "game/checkout/price_label.h"
#include "game/utility/motions.h"

namespace content::forecourt {

engine::Spline& AddRoute(Node& parent, std::string name, std::vector<Vec3> points) {
    return parent.AddChild(std::move(name)).Add<engine::Spline>(std::move(points));
}

engine::Label& AddPlateText(const Plate& plate, Color color) {
    return ui::AddSignText(*plate.node, "Text", plate.size, color);
}

// The value shows as the horizontally filled part of the reading, with the slate track visible
// behind the rest.
engine::Image& AddGauge(const Plate& plate, Color color) {
    Node& sign = ui::AddSign(*plate.node, "Gauge", plate.size);
    ui::AddPanel(sign, "Track", {}, palette::Slate, ui::Round);
    engine::Image& reading = ui::AddPanel(sign, "Reading", {}, color, ui::Round);
    reading.fill = engine::Fill::Horizontal;
    return reading;
}

game::PriceLabel& WirePriceTag(const PriceTag& tag) {
    auto& label = tag.node->Add<game::PriceLabel>();
    label.defaultAction = game::ActionType::SET_PRICE;
    label.meshRenderer = tag.renderer;
    label.standardMat = PriceTagMaterial(true);
    label.noPriceMat = PriceTagMaterial(false);
    label.Price = AddPlateText(tag.text, palette::Ink);
    // The tag's node must have its collider by now: it is looked up here, not added.
    label.collid = tag.node->Get<engine::Collider>();
    return label;
}

engine::LineRenderer& AddHose(Node& node) {
    auto& hose = node.Add<engine::LineRenderer>();
    hose.color = palette::Ink;
    hose.width = 0.035f;
    hose.sag = 0.6f;
    hose.SetEnabled(false);
    return hose;
}

Node& Bobbing(Node& node) {
    node.Add<game::MovingObject>().maxMove = {0, 0.12f, 0};
    return node;
}

}  // namespace content::forecourt
