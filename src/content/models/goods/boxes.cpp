#include "content/models/goods/boxes.h"

#include "content/models/goods/grids.h"
#include "game/boxes/cardbox_general.h"
#include "game/catalogue/general_product.h"

namespace content {
namespace {

using namespace palette;

constexpr Color Cardboard = Lighter(Wood, 0.12f);
constexpr float WallThickness = 0.01f;
const Vec3 FurnitureBoxSize{0.62f, 0.42f, 0.42f};

/// Frames on the front and the back of a box, for flat shapes.
std::array<Shaper, 2> Faces(const Shaper& m, Vec3 size, float lift) {
    const float depth = size.z / 2 + lift;
    return {m.At({0, 0, -depth}), m.At({0, 0, depth}, {0, 180, 0})};
}

/// Shows the icon of the box's product. A box that was emptied may be refilled with another, and the box says
/// so, so that one lying still costs a frame nothing.
class Sticker final : public engine::Component {
public:
    explicit Sticker(Vec3 boxSize) : boxSize(boxSize) {}

private:
    void OnStart() override {
        box = GetNode().GetInParents<game::CardboxGeneral>();
        if (!box) return;
        box->ProductChanged.Subscribe(this, &Sticker::Show);
        Show();
    }

    void Show() {
        const game::GeneralProduct* product = box ? box->GetProductData() : nullptr;
        if (!product || std::exchange(shown, product) == product) return;
        if (picture) picture->DestroyNow();
        picture = AddModel(GetNode(), "Sticker " + product->spritePathName, [&](const Shaper& m) {
            for (const Shaper& face : Faces(m, boxSize, 0.004f))
                face.Decal({}, Vec2(boxSize.y * 0.62f), product->ProductSprite());
        });
    }

    Vec3 boxSize;
    Ref<game::CardboxGeneral> box;
    Ref<engine::MeshRenderer> picture;
    const game::GeneralProduct* shown = nullptr;
};

/// A contact shadow that stays flat on the floor however its box tumbles, and shows while the box is low.
class BoxShadow final : public engine::Component {
public:
    explicit BoxShadow(Vec3 boxSize) : boxSize(boxSize) {}

private:
    // A box at rest costs a frame nothing: the shadow follows only a box that has moved.
    void OnEnable() override { WakeLateFrame(); }
    void OnMoved() override {
        moved = true;
        WakeLateFrame();
    }

    void OnLateFrame() override {
        SleepLateFrame();
        if (!moved) return;
        const Node& box = *GetNode().Parent();
        const Vec3 flat{1, 0, 1};
        // Made only once the box is low, so that the shadows of boxes stacked high are not among what each
        // frame walks, as a component turned off before its first frame would be.
        const bool low = box.Position().y < boxSize.x * 0.6f;
        if (low && !blob) {
            blob = AddModel(GetNode(), "Box shadow" + engine::VectorText(boxSize),
                            [this](const Shaper& m) { m.Shadow({}, {boxSize.x, boxSize.z}, 0.14f, 0.3f); });
        }
        if (blob) blob->SetEnabled(low);
        GetNode().SetWorldPose({box.Position() * flat, engine::LookRotation(box.Forward() * flat)});
        // Read back, so that the next move of the box is told again.
        GetNode().WorldMatrix();
        moved = false;
    }

    Vec3 boxSize;
    Ref<engine::MeshRenderer> blob;
    bool moved = true;
};

void ShapeBody(const Shaper& m, Vec3 size, Color stripe) {
    const Vec3 half = size / 2.f;
    m.Collider({}, size);
    m.Block(-half, {half.x, WallThickness - half.y, half.z}, Darker(Cardboard, 0.3f));
    for (const Shaper& side : m.BothSides()) {
        side.Block({half.x - WallThickness, -half.y, -half.z}, half, Grounded(Cardboard));
        side.At({half.x + 0.002f, half.y * 0.5f, 0}, {0, -90, 0})
            .Panel({}, {0.11f, 0.03f}, Darker(Cardboard, 0.6f), 0.014f);
    }
    for (const Shaper& face : Faces(m, size, 0)) {
        face.Box({0, 0, WallThickness / 2}, {size.x - 2 * WallThickness, size.y, WallThickness},
                 Grounded(Cardboard));
        face.Panel({0, 0, -0.001f}, {size.x, 0.05f}, stripe);
        face.Panel({0, 0, -0.0025f}, Vec2(size.y * 0.72f), White, 0.025f);
    }
}

/// The flaps hinge on the short sides, so that open they hide neither the sticker nor the items.
void AddFlaps(Node& node, const std::string& name, Vec3 size, Color tape) {
    for (const float side : {-1.f, 1.f}) {
        Node& hinge = node.AddChild("Hinge", {side * size.x / 2, size.y / 2, 0}, {0, side < 0 ? 0 : 180, 0});
        AddModel(hinge.AddChild(side < 0 ? "LeftFlap" : "RightFlap"), name + " flap", [&](const Shaper& m) {
            m.Block({0, 0, -size.z / 2}, {size.x / 2 - 0.002f, 0.006f, size.z / 2}, Lighter(Cardboard, 0.1f));
            m.OnGround({size.x / 2 - 0.02f, 0.007f, 0}).Panel({}, {0.036f, size.z}, tape);
        });
    }
}

std::shared_ptr<const engine::Clip> FlapClip(std::string name, float from, float to) {
    constexpr float Seconds = 0.3f;
    const std::vector<engine::Clip::Key> swing{
        {0, {0, 0, from}}, {Seconds / 2, {0, 0, (from + to) / 2}}, {Seconds, {0, 0, to}}};
    return std::make_shared<engine::Clip>(
        engine::Clip{std::move(name), Seconds, false, {{"LeftFlap", {}, swing}, {"RightFlap", {}, swing}}});
}

}  // namespace

BoxModel BuildCardboardBox(Node& node, std::optional<game::ShelfPlacingType> grid) {
    constexpr float OpenAngle = 235;
    const std::string name = grid ? "Item box" : "Furniture box";
    const Color stripe = grid ? Teal : Orange;
    BoxModel box{grid ? ItemBoxSize : FurnitureBoxSize};
    AddModel(node, name, [&](const Shaper& m) { ShapeBody(m, box.size, stripe); });
    AddFlaps(node, name, box.size, stripe);
    node.AddChild("Sticker").Add<Sticker>(box.size);

    node.AddChild("Shadow").Add<BoxShadow>(box.size);
    box.flaps = node.Add<engine::Animator>();
    box.flaps->clips = {FlapClip("Open", 0, OpenAngle), FlapClip("Close", OpenAngle, 0)};
    if (grid) {
        Node& floor = node.AddChild("Items", {0, WallThickness - box.size.y / 2, 0});
        box.spots = AddSpots(floor, *grid, Vec2(box.size.x, box.size.z) - 4 * WallThickness);
    }
    return box;
}

}  // namespace content
