/*
 * Builds canvases that stand in the world, sized in metres but laid out in units of which the
 * height is fixed, so that a type size takes the same share of a sign's height at every scale.
 */
#include "content/ui/world_signs.h"

#include "engine/canvas/canvas.h"

namespace content::ui {

Node& AddSign(Node& parent, std::string name, engine::Vec2 metres, engine::Vec3 position,
              engine::Vec3 eulerAngles) {
    // A sign of 2 by 0.5 metres gets 0.005 metres per unit, and so a canvas of 400 by 100 units.
    // The height must not be zero.
    const float metresPerUnit = metres.y / SignHeight;
    Node& sign = parent.AddChild(std::move(name), position, eulerAngles);
    sign.SetLocalScale(engine::Vec3(metresPerUnit));
    sign.Add<engine::Canvas>(engine::Canvas::InWorld{metres / metresPerUnit}).Fit();
    return sign;
}

engine::Label& AddSignText(Node& parent, std::string name, engine::Vec2 metres, engine::Color color,
                           engine::Vec3 position, engine::Vec3 eulerAngles) {
    Node& sign = AddSign(parent, std::move(name), metres, position, eulerAngles);
    engine::Label& label = AddText(sign, {}, type::Figure.Sized(SignHeight).In(color).Centered());
    // Without wrapping, a long line can only shrink, here down to a fifth of the height.
    label.style.wrap = false;
    label.minSize = SignHeight / 5;
    return label;
}

}  // namespace content::ui
