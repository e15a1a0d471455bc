/*
 * Builds small models through a Shaper and checks the geometry, materials, colliders and atlas
 * pages that come out. MakeModel runs a drawing function and returns a Model, whose mesh is then
 * measured by EnclosedVolume or whose lists are compared directly. The solids are measured against
 * volumes worked out by hand, so a missing face, a wrong winding or a bad mirror shows up as a
 * wrong number. The atlas test works alone, on pixels read back from the pages.
 */
#include "content/kit/model.h"
#include "content/kit/pictures.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace palette;
using MeshKit = tests::EngineTest;

/// Negative for a mesh that is inside out, and wrong for one with a hole. Expects normals on the outside.
float EnclosedVolume(const engine::Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, and the signed volumes of these add up to
    // the enclosed volume wherever the closed mesh stands.
    float volume = 0;
    // Only the first slot is measured, which suffices because each solid here is drawn in one
    // colour and one finish. A mesh without slots throws.
    const std::vector<std::uint32_t>& indices = mesh.slots.at(0);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const engine::Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                             &c = mesh.vertices[indices[i + 2]];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        // The winding and the stored normal have to agree. Zero is let through, so a triangle
        // without area does not fail.
        EXPECT_GE(glm::dot(area, a.normal), 0);
        // The cross product is twice the triangle's area, and a tetrahedron is a third of base
        // times height, hence the 6.
        volume += glm::dot(area, a.position) / 6;
    }
    return volume;
}

TEST_F(MeshKit, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // An L of area 3, the square of 2 by 2 less one unit square, which gives 6 when extruded by 2.
    // The reversed copy winds the other way and must still come out facing outwards.
    const Contour corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        reversed(corner.rbegin(), corner.rend());
    const struct {
        const char* name;
        ShapeFunction shape;
        // Round shapes count as the polygons they are made of. Twelve sides at radius 1 have an
        // area of 3, times height 2 is 6; the cone has a square base of area 2, times 3 over 3 is
        // 2. The bevel takes about 0.005 off the section along 24 units of edge, a little less
        // than 0.12 in all.
        float volume;
    } cases[] = {
        {"box", [](const Shaper& m) { m.Box({}, {1, 2, 3}, Red); }, 6},
        {"bevelled box", [](const Shaper& m) { m.Box({}, {1, 2, 3}, Red, 0.1f); }, 5.885f},
        {"cylinder", [](const Shaper& m) { m.Cylinder({}, 1, 2, Red, 12); }, 6},
        {"cone", [](const Shaper& m) { m.Lathe({}, {{0, 0}, {1, 0}, {0, 3}}, Red, 4); }, 2},
        {"hollow corner", [&](const Shaper& m) { m.Extrude({}, corner, 2, Red); }, 6},
        {"reversed corner", [&](const Shaper& m) { m.Extrude({}, reversed, 2, Red); }, 6},
        {"tube", [](const Shaper& m) { m.Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}}, 1, Red, 4); }, 6},
    };
    for (const auto& solid : cases) {
        for (int side : {0, 1}) {
            SCOPED_TRACE(solid.name + std::to_string(side));
            // Moving and turning leave a volume as it is, so both sides are held to the same
            // number; a side whose triangles were not turned back after mirroring would come out
            // negative.
            const Model model = MakeModel(
                [&](const Shaper& m) { solid.shape(m.At({3, 4, 5}, {20, 30, 0}).BothSides()[side]); });
            EXPECT_NEAR(EnclosedVolume(*model.mesh), solid.volume, 0.01);
        }
    }
}

TEST_F(MeshKit, SlotsFollowFirstUseAndCollidersFollowTheShaper) {
    const Model model = MakeModel([](const Shaper& m) {
        // The finish set here holds for this chain alone: the next box is matte again, and the
        // third box goes back into the glossy slot instead of opening a new one.
        m.With(Finish::Glossy).Box({}, Vec3(1), Red);
        m.At({5, 0, 0}, {0, 90, 0}).Solid().Box({}, {4, 1, 2}, Red);
        m.With(Finish::Glossy).Box({}, Vec3(1), Blue);
    });
    EXPECT_EQ(model.materials, (std::vector{SharedMaterial(Finish::Glossy), SharedMaterial(Finish::Matte)}));
    ASSERT_EQ(model.colliders.size(), 1u);
    // Turned by 90 degrees, the box of 4 x 1 x 2 reaches 1 along x and 2 along z from its centre
    // at x = 5, so its lowest corner is (4, -0.5, -2).
    EXPECT_LT(glm::distance(model.colliders[0].min, Vec3(4, -0.5f, -2)), 1e-4);
}

TEST_F(MeshKit, AnAtlasKeepsEveryPictureAcrossRowsAndPages) {
    Atlas atlas(64);
    std::vector<std::pair<engine::Sprite, Color>> added;
    for (int i = 0; i < 12; ++i) {
        // Greys from 0x101010 to 0xC0C0C0: all different, and none of them the white that is
        // expected in the corner of a page.
        const Color color = Color::Rgb(0x101010 * (i + 1));
        added.emplace_back(atlas.Add({10 + i, 20 - i, color}), color);
    }
    EXPECT_NE(added.front().first.texture, added.back().first.texture);
    for (const auto& [sprite, color] : added) {
        const engine::Bitmap& page = sprite.texture->Pixels();
        // The first pixel of a page stays white whatever pictures are added.
        EXPECT_EQ(page.At(0, 0), engine::colors::White);
        // The upper end of the rectangle lies one past the last pixel. A picture 10 wide that
        // starts at 1 ends at 11, and its last pixel is 10.
        for (Vec2 pixel : {sprite.uv.Min() * 64.f, sprite.uv.Max() * 64.f - 1.f})
            EXPECT_EQ(page.At(pixel.x, pixel.y).Packed(), color.Packed());
    }
}

}  // namespace
}  // namespace content
