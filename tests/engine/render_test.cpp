/*
 * Draws small scenes into an offscreen picture and checks the colours of single pixels, the number
 * of draw calls or the number of triangles. A test builds its scene with the fixture's helpers,
 * calls `Draw`, which also reads the picture back, and then asks `Pixel` or `Seen` about that
 * picture. `Seen` projects a point with the camera as it stands, so a scene or camera that changes
 * needs another `Draw` first. Most tests use unlit materials on a black sky, which makes the
 * expected colours exact. Text has its own fixture with a larger screen, and image coding is
 * tested without a scene.
 */
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using colors::Black;
using colors::Blue;
using colors::Green;
using colors::Red;
using colors::White;
using ::testing::Not;

// Leaves alpha out and compares by distance in RGB, where 0.05 is about 13 steps of 255 in a
// single channel. That absorbs rounding but not a wrong blend.
MATCHER_P(Shows, expected, "") {
    *result_listener << "which is #" << arg.Hex() << " against #" << expected.Hex();
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.05f;
}

/// One metre each way. Each face has the whole texture, upright on the sides.
std::shared_ptr<Mesh> MakeCube() {
    auto mesh = std::make_shared<Mesh>();
    auto& indices = mesh->slots.emplace_back();
    for (Vec3 normal : {axis::Right, -axis::Right, axis::Up, -axis::Up, axis::Forward, -axis::Forward}) {
        // The cross product below needs an `up` that isn't parallel to the normal, so the top and
        // bottom faces use the forward axis.
        const Vec3 up = normal.y == 0 ? axis::Up : axis::Forward;
        const Vec3 right = glm::cross(normal, up);
        // Has to run before the face's corners are added, because the current vertex count is then
        // the index of the first of them. Faces share no corners, as their normals and texture
        // coordinates differ: 24 vertices and 12 triangles in all.
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(mesh->vertices.size() + corner);
        // v = 0 is the upper edge, hence `0.5f - uv.y`.
        for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            mesh->vertices.push_back({normal / 2.f + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    }
    return mesh;
}

MaterialPtr Unlit(Color color, Blend blend = Blend::Opaque) {
    // Without light the surface shows its colour as given, so tests can name the expected pixel.
    return std::make_shared<Material>(Material{.color = color, .blend = blend, .lit = false});
}

/// Red over blue.
std::shared_ptr<Texture> MakeFlag() {
    // Row 0 is the top row. Point filtering keeps the two pixels from mixing where the flag is
    // enlarged.
    Bitmap bitmap(1, 2, Red);
    bitmap.Set(0, 1, Blue);
    return std::make_shared<Texture>(bitmap, TextureFilter::Point);
}

struct Sketch final : FlatDrawable {
    explicit Sketch(std::function<void(DrawList&)> paint) : paint(std::move(paint)) {}

    bool IsInWorld() const override { return inWorld; }
    float SortOrder() const override { return order; }
    // Two metres around the node for a sketch in the world. The sketches on the screen paint far
    // beyond it.
    Rect Extent() const override { return {-1, -1, 2, 2}; }
    void Draw(DrawList& list) override { paint(list); }

    std::function<void(DrawList&)> paint;
    bool inWorld = false;
    float order = 0;
};

/// A camera one metre up that looks along z into a black sky.
class RenderTest : public tests::EngineTest {
protected:
    RenderTest() {
        App().screen = {320, 180};
        // The members are set up before this body runs, so the camera already exists, and the base
        // class has started the runtime before them.
        camera.GetNode().SetPosition({0, 1, 0});
        SceneLighting().fogColor = Black;
        SceneLighting().sky.exposure = 0;
    }

    // The default argument is evaluated at each call, so boxes without a given material don't
    // share one. They do share the mesh `cube`.
    MeshRenderer& AddBox(Vec3 center, Vec3 size, MaterialPtr material = std::make_shared<Material>()) {
        Node& node = CreateNode("Box");
        node.SetPosition(center);
        node.SetLocalScale(size);
        return node.Add<MeshRenderer>(cube, std::vector{std::move(material)});
    }

    /// A sign in the world, a metre wide and half as high, whose glyph is a row of upright strokes `stroke`
    /// texels wide, one in every `period` of `texels`: a distance field that gains a tenth from one texel to
    /// the next.
    Sketch& AddStrokes(int texels, int period, float stroke) {
        Bitmap field(texels, 1);
        for (int x = 0; x < texels; ++x) {
            // The distance from the centre of the texel to the middle of its stroke. With a period
            // of 32 and a stroke of 3, texel 16 is 0.5 away and gets 0.5 + 0.1 * (1.5 - 0.5) =
            // 0.6, texel 18 is 2.5 away and gets 0.4, and from 6.5 on the field is 0. The value
            // 0.5 marks the stroke's edge.
            const float fromMiddle = std::abs(x % period + 0.5f - period / 2.f);
            field.Set(x, 0, White.WithAlpha(std::clamp(0.5f + 0.1f * (stroke / 2.f - fromMiddle), 0.f, 1.f)));
        }
        const Sprite strokes{std::make_shared<Texture>(field)};
        // Takes the sprite by value, as the sketch is drawn after this function has returned.
        Sketch& sign = CreateNode("Sign").Add<Sketch>(
            [strokes](DrawList& list) { list.AddGlyph({-0.5f, -0.25f, 1, 0.5f}, strokes, White); });
        sign.inWorld = true;
        return sign;
    }

    Node& AddScenery(Vec3 center, Vec3 size, MaterialPtr material = std::make_shared<Material>()) {
        // Differs from `AddBox` only in the component that marks the thing as static, which allows
        // it to be merged with others.
        return AddBox(center, size, std::move(material)).GetNode().Add<StaticGeometry>().GetNode();
    }

    void LookDownOnFloor() {
        AddScenery({0, -0.5f, 0}, {60, 1, 60});
        // From 14 metres straight down, with the floor's surface at y = 0.
        camera.GetNode().SetWorldPose({{0, 14, 0}, FromEuler({90, 0, 0})});
    }

    DrawStats Draw(Pacing pacing = Pacing::Exact) {
        // `picture` keeps its old content until the next call, and the tests that draw with
        // another `Offscreen` assign it themselves.
        const DrawStats stats = offscreen.Draw(pacing);
        picture = offscreen.Read();
        return stats;
    }

    /// From the bottom left.
    Color Pixel(int x, int y) const { return picture.At(x, picture.height - 1 - y); }

    Color Seen(Vec3 point) const {
        // The fractions of the position are cut off, which gives the pixel that contains the
        // point.
        const Vec3 place = camera.WorldToScreen(point);
        return Pixel(place.x, place.y);
    }

    std::shared_ptr<Mesh> cube = MakeCube();
    Camera& camera = CreateNode("Camera").Add<Camera>();
    Offscreen offscreen{Smoothing::Off};
    Bitmap picture;
};

TEST_F(RenderTest, DrawsThingsWhereTheCameraSaysTheyAre) {
    camera.GetNode().SetEulerAngles({5, 20, 0});
    AddBox({4, 2, 5}, Vec3(0.3f), Unlit(Red));
    AddScenery({0, 0, 5}, Vec3(0.3f), Unlit(Green));
    // A negative width mirrors the box and turns its triangles inside out. It still has to show
    // its outer faces.
    AddBox({2, 1, 5}, {-0.3f, 0.3f, 0.3f}, Unlit(Blue));
    // Shrunk to nothing, it must leave the sky as it is.
    AddBox({2, 2, 5}, Vec3(0), Unlit(Blue));
    Draw();

    EXPECT_THAT(Seen({4, 2, 5}), Shows(Red));
    EXPECT_THAT(Seen({0, 0, 5}), Shows(Green));
    EXPECT_THAT(Seen({2, 1, 5}), Shows(Blue));
    EXPECT_THAT(Seen({2, 2, 5}), Shows(Black));

    const Vec3 place = camera.WorldToScreen({4, 2, 5});
    // The centre of the 320 x 180 screen, from the bottom left.
    EXPECT_TRUE(place.x > 160 && place.y > 90) << "up and to the right";
    EXPECT_LT(glm::distance(camera.ScreenToWorld(place, place.z), {4, 2, 5}), 1e-3f);
    // The direction from the camera at (0, 1, 0) to the point (4, 2, 5).
    EXPECT_LT(Angle(camera.ScreenPointToRay(place).direction, {4, 1, 5}), 0.1f);
}

TEST_F(RenderTest, MainCameraIsTheLatestOfTheHighestPriority) {
    Camera& closeUp = CreateNode("Close-up").Add<Camera>();
    EXPECT_EQ(Camera::Main().Get(), &closeUp);
    // Enabling a camera again makes it the latest, so it wins over one of equal priority that was
    // created after it.
    camera.SetEnabled(false);
    camera.SetEnabled(true);
    EXPECT_EQ(Camera::Main().Get(), &camera);
    // Priority goes before age, and once that camera is destroyed the choice falls back to the
    // other.
    closeUp.priority = 1;
    EXPECT_EQ(Camera::Main().Get(), &closeUp);
    closeUp.DestroyNow();
    EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(RenderTest, TexturesStandUprightAndShowEdits) {
    const auto flag = MakeFlag();
    AddBox({0, 1, 3}, Vec3(1), Unlit(White)).OwnMaterial().texture = flag;
    Draw();
    // The front face stands at 3 - 0.5 = 2.5, and 1.3 is in its upper half.
    EXPECT_THAT(Seen({0, 1.3f, 2.5f}), Shows(Red));
    EXPECT_THAT(Seen({0, 0.7f, 2.5f}), Shows(Blue));

    // Changes the top row of a texture that has been drawn already, so the next picture must not
    // use the earlier pixels.
    flag->EditPixels().Set(0, 0, Green);
    Draw();
    EXPECT_THAT(Seen({0, 1.3f, 2.5f}), Shows(Green));
}

TEST_F(RenderTest, FarTexturesShowTheMeanOfTheirPixels) {
    // Neither side a power of two, so that some of the smaller levels have an odd side.
    Bitmap checkers(60, 36, Red);
    for (int y = 0; y < checkers.height; ++y) {
        // Starts one further along in every other row, so that half of all pixels are blue.
        for (int x = (y + 1) % 2; x < checkers.width; x += 2) checkers.Set(x, y, Blue);
    }
    AddBox({1, 1, 30}, Vec3(1), Unlit(White)).OwnMaterial().texture = std::make_shared<Texture>(checkers);
    Draw();
    // From here many pixels of the texture fall on one of the screen. Taking a single one of them
    // would show pure red or blue instead of the mean.
    EXPECT_THAT(Seen({1, 1, 29.5f}), Shows(Mix(Red, Blue, 0.5f)));
}

TEST_F(RenderTest, SeeThroughSurfacesBlendFromBackToFront) {
    AddBox({0, 1, 3}, Vec3(0.5f), Unlit(Red.WithAlpha(0.5f), Blend::Alpha));
    AddScenery({0, 1, 5}, Vec3(1), Unlit(Green.WithAlpha(0.5f), Blend::Alpha));
    // At an alpha of 0.4 the cut-out box drops out whole. It stands in front of the others, so it
    // would show white, or hide them, if it were drawn or wrote its depth.
    AddBox({0, 1, 2}, Vec3(0.5f), Unlit(White.WithAlpha(0.4f), Blend::Cutout));
    AddBox({3, 1, 5}, Vec3(1), Unlit(Red, Blend::Additive));
    AddBox({0, 1, 9}, {20, 2, 1}, Unlit(Blue));
    Draw();
    // Green at half over blue gives (0, 0.5, 0.5), and red at half over that gives (0.5, 0.25,
    // 0.25). The other order would leave more green than red.
    EXPECT_THAT(Seen({0, 1, 3}), Shows(Color(0.5f, 0.25f, 0.25f)));
    // Additive red leaves the blue behind it whole.
    EXPECT_THAT(Seen({3, 1, 5}), Shows(Color(1, 0, 1)));
}

TEST_F(RenderTest, ChangesToMergedThingsShow) {
    const MaterialPtr shared = Unlit(Red);
    Node& left = AddScenery({-1, 1, 4}, Vec3(0.5f), shared);
    Node& right = AddScenery({1, 1, 4}, Vec3(0.5f), shared);
    EXPECT_EQ(Draw().drawCalls, 2) << "both boxes, and the sky";

    // Gives this box a material of its own. The left box still uses the shared one and must stay
    // red.
    right.Get<MeshRenderer>()->OwnMaterial().color = Green;
    left.SetPosition({-1, 2, 4});
    // The changes have to show in the very next picture, and again a second later, when the static
    // things have been merged afresh.
    for (const char* moment : {"at once", "merged anew"}) {
        Draw();
        EXPECT_THAT(Seen({-1, 1, 4}), Shows(Black)) << moment;
        EXPECT_THAT(Seen({-1, 2, 4}), Shows(Red)) << moment;
        EXPECT_THAT(Seen({1, 1, 4}), Shows(Green)) << moment;
        RunSeconds(1);
    }

    left.DestroyNow();
    AddScenery({0, 1, 4}, Vec3(0.5f), Unlit(Blue));
    // One thing destroyed, one added and one hidden between two pictures: each must come or go
    // without a trace of the earlier merge.
    right.SetActive(false);
    Draw();
    EXPECT_THAT(Seen({-1, 2, 4}), Shows(Black));
    EXPECT_THAT(Seen({0, 1, 4}), Shows(Blue));
    EXPECT_THAT(Seen({1, 1, 4}), Shows(Black));
}

TEST_F(RenderTest, APictureDrawnSeldomShowsWhatChangedMeanwhile) {
    Node& moving = AddBox({0, 1, 4}, Vec3(0.5f), Unlit(Red)).GetNode();
    Node& doomed = AddScenery({1, 1, 4}, Vec3(0.5f), Unlit(Green));
    Offscreen seldom(Smoothing::Off);
    // Draws the scene once as it is at the start. This picture then misses everything up to its
    // second `Draw` below.
    seldom.Draw();

    // Far more moves than there are things, each drawn in the other picture.
    for (int step = 1; step <= 50; ++step) {
        // Ends at -50 * 0.03 = -1.5, where both pictures have to show it.
        moving.SetPosition({-step * 0.03f, 1, 4});
        Draw();
    }
    doomed.DestroyNow();
    RunFrames();
    // Created after the green box is gone and half a metre above its place, so a mix-up of the two
    // would show in one spot or the other.
    AddBox({1, 1.5f, 4}, Vec3(0.5f), Unlit(Blue));

    Draw();
    const Bitmap often = picture;
    seldom.Draw();
    // `Seen` reads `picture`, so each shot takes its turn there.
    for (const Bitmap& shot : {often, seldom.Read()}) {
        picture = shot;
        EXPECT_THAT(Seen({-1.5f, 1, 4}), Shows(Red));
        EXPECT_THAT(Seen({0, 1, 4}), Shows(Black));
        EXPECT_THAT(Seen({1, 1, 4}), Shows(Black));
        EXPECT_THAT(Seen({1, 1.5f, 4}), Shows(Blue));
    }
}

TEST_F(RenderTest, ThousandsOfItemsShareDrawsAndAreLeftOutBehindAWall) {
    const MaterialPtr red = Unlit(Red);
    // Sixty columns of 0.1 and fifty rows of 0.08, from -1 up to 2.92. The integer division picks
    // the row.
    for (int i = 0; i < 3000; ++i) AddBox({i % 60 * 0.1f - 3, i / 60 * 0.08f - 1, 5}, Vec3(0.1f), red);
    const DrawStats open = Draw();
    EXPECT_LE(open.drawCalls, 4);
    EXPECT_THAT(Seen({2.8f, 2.8f, 5}), Shows(Red));

    Offscreen instancing(Smoothing::On);
    // One draw for all the boxes and one for the sky.
    EXPECT_EQ(instancing.Draw().drawCalls, 2);
    picture = instancing.Read();
    EXPECT_THAT(Seen({2.8f, 2.8f, 5}), Shows(Red));

    // Covers x from -10 to 0, and since the camera stands at x = 0, the left half of the picture.
    // About half of the boxes lie behind it.
    AddBox({-5, 1, 3}, {10, 10, 0.2f}, Unlit(Blue));
    EXPECT_NEAR(Draw().triangles, open.triangles / 2, open.triangles / 10);
    // These columns lie on both sides of the wall's edge in the middle, at 160. A black pixel
    // would mean that a box still partly in sight was left out.
    for (int x = 150; x < 180; ++x) EXPECT_THAT(Pixel(x, 90), Not(Shows(Black))) << "a gap beside the wall";

    camera.GetNode().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Draw().drawCalls, 1) << "only the sky";
}

TEST_F(RenderTest, CopiesDrawnInOneGoKeepTheirMeshBesideAFewCopiesOfAnother) {
    // Enough copies of one mesh are drawn in one go and the few of another one by one, in the same material.
    // Neither may take the other's mesh or place, whichever of the two is taken first.
    const MaterialPtr white = Unlit(White);
    // The colour goes into the vertices and the material stays white, so the colour on the screen
    // tells which mesh was drawn.
    const auto painted = [](Color color) {
        auto mesh = MakeCube();
        for (Vertex& vertex : mesh->vertices) vertex.color = color.Packed();
        return std::shared_ptr<const Mesh>(mesh);
    };
    const std::shared_ptr<const Mesh> red = painted(Red), blue = painted(Blue);
    Offscreen instancing(Smoothing::On);
    constexpr int Copies = 60;
    const Vec3 lone{0, 2, 5};
    // Ten columns and six rows, 0.25 apart, the topmost at 1.25, clear of the single box at 2.
    const auto copyAt = [](int i) { return Vec3(i % 10 * 0.25f - 1.1f, i / 10 * 0.25f, 5); };
    // Both colours take a turn as the larger group, so the outcome can't hang on which mesh was
    // made first.
    for (const auto& [many, few] : {std::pair(red, blue), std::pair(blue, red)}) {
        Node& group = CreateNode("Group");
        for (int i = 0; i < Copies; ++i) {
            Node& copy = group.AddChild("Copy", copyAt(i));
            copy.SetLocalScale(Vec3(0.1f));
            copy.Add<MeshRenderer>(many, std::vector{white});
        }
        Node& other = group.AddChild("Other", lone);
        other.SetLocalScale(Vec3(0.1f));
        other.Add<MeshRenderer>(few, std::vector{white});
        instancing.Draw();
        picture = instancing.Read();

        const Color manyColor = many == red ? Red : Blue, fewColor = many == red ? Blue : Red;
        for (int i = 0; i < Copies; ++i) ASSERT_THAT(Seen(copyAt(i)), Shows(manyColor)) << "copy " << i;
        EXPECT_THAT(Seen(lone), Shows(fewColor));
        // Leaves the screen free for the second round.
        group.SetActive(false);
    }
}

TEST_F(RenderTest, TrianglesSmallerThanAPixelLeaveNoHolesAtEitherQuality) {
    // At the lower quality the picture has half as many pixels each way, and a shape this small drops the
    // tiny triangles of coarse models, which must not take this one's.
    for (const auto& [level, cells] : {std::pair(1, 120u), std::pair(0, 30u)}) {
        auto wall = std::make_shared<Mesh>();
        auto& indices = wall->slots.emplace_back();
        for (std::uint32_t y = 0; y <= cells; ++y) {
            for (std::uint32_t x = 0; x <= cells; ++x) {
                // `high` is the vertex right above `low`, one row of `cells + 1` further on. With
                // 30 cells, vertex 0 has vertex 31 above it. That row isn't there yet at this
                // point, but indices may name it ahead of time.
                const std::uint32_t low = wall->vertices.size(), high = low + cells + 1;
                wall->vertices.push_back({Vec3(x, y, 0) * (2.f / cells) - Vec3(1, 1, 0), -axis::Forward});
                if (x < cells && y < cells)
                    indices.insert(indices.end(), {low, high, high + 1, low, high + 1, low + 1});
            }
        }
        Node& node = CreateNode("Wall");
        node.SetWorldPose({{0, 1, 5}, FromEuler({10, 20, 30})});
        node.Add<MeshRenderer>(wall, std::vector{Unlit(Red)});

        SetQualityLevel(level);
        Draw();
        // A square of 36 x 36 pixels around the middle of the screen, well within the tilted wall,
        // so any other colour in it is a hole.
        for (int y = 72; y < 108; ++y) {
            for (int x = 142; x < 178; ++x)
                ASSERT_THAT(Pixel(x, y), Shows(Red)) << x << ", " << y << " at level " << level;
        }
        node.SetActive(false);
    }
}

TEST_F(RenderTest, FarThingsUseTheirCoarserShape) {
    auto coarse = MakeCube();
    for (Vertex& vertex : coarse->vertices) vertex.color = Blue.Packed();
    cube->distant = coarse;
    AddBox({-1, 1, 3}, Vec3(1), Unlit(White));
    AddBox({1, 1, 30}, Vec3(1), Unlit(White));
    Draw();
    EXPECT_THAT(Seen({-1, 1, 3}), Shows(White));
    EXPECT_THAT(Seen({1, 1, 30}), Shows(Blue));
}

TEST_F(RenderTest, ShadowsFollowTheSunWithinAFewFrames) {
    LookDownOnFloor();
    AddScenery({0, 4, 0}, {2, 0.2f, 2});
    Node& sun = CreateNode("Sun").Add<DirectionalLight>().GetNode();
    // Shines along x and down at 45 degrees, so the slab at a height of 4 throws its shadow 4
    // metres to the side, around (4, 0, 0). The slab is 2 metres deep, so the floor at z = 3 stays
    // lit.
    sun.SetEulerAngles({45, 90, 0});
    Draw();
    EXPECT_LT(Seen({4, 0, 0}).r, Seen({-4, 0, 0}).r - 0.2f);
    EXPECT_THAT(Seen({4, 0, 3}), Shows(Seen({-4, 0, 0})));

    sun.SetEulerAngles({45, -90, 0});
    // With `Pacing::Steady` the shadow may lag behind the sun, but by no more than three pictures.
    for (int frame = 0; frame < 3; ++frame) Draw(Pacing::Steady);
    EXPECT_LT(Seen({-4, 0, 0}).r, Seen({4, 0, 0}).r - 0.2f);
}

TEST_F(RenderTest, LampsLightTheNightUpToTheWalls) {
    LookDownOnFloor();
    SceneLighting().ambientSky = Black;
    AddScenery({2, 1.5f, 0}, {0.2f, 3, 12});
    // Fully see-through, and as large and as near to the lamp as the wall on the other side. It
    // must not stop the light.
    AddScenery({-2, 1.5f, 0}, {0.2f, 3, 12}, Unlit(Black.WithAlpha(0), Blend::Alpha));
    AddBox({0, 0, 6}, Vec3(1)).OwnMaterial() = {.color = Red, .glow = White};
    PointLight& lamp = CreateNode("Lamp").Add<PointLight>();
    Draw();
    EXPECT_THAT(Seen({0, 0, 0}), Shows(White));
    EXPECT_GT(Seen({-4, 0, 0}).r, 0.5f) << "through the glass";
    EXPECT_THAT(Seen({4, 0, 0}), Shows(Black)) << "behind the wall";
    EXPECT_THAT(Seen({-10.5f, 0, 0}), Shows(Black)) << "out of range";

    // With the lamp out and the ambient light black, only the glow is left: the red box shines in
    // its own colour and the floor stays dark.
    lamp.intensity = 0;
    SceneLighting().lamps = 1;
    Draw();
    EXPECT_THAT(Seen({0, 0, 0}), Shows(Black));
    EXPECT_THAT(Seen({0, 0.5f, 6}), Shows(Red));
}

TEST_F(RenderTest, SmallThingsAreLitLikeLargeOnes) {
    LookDownOnFloor();
    SceneLighting().ambientSky = Black;
    AddScenery({0, 4, 0}, {2, 0.2f, 2});
    CreateNode("Sun").Add<DirectionalLight>().GetNode().SetEulerAngles({45, 90, 0});
    // One box stands in the slab's shadow and one in the sun. Their tops are only 0.05 above the
    // floor, so they should be lit like the floor around them.
    for (float x : {-4, 4}) AddBox({x, 0, 0}, {0.3f, 0.1f, 0.3f});
    Draw();
    EXPECT_THAT(Seen({4, 0, 0}), Shows(Black));
    EXPECT_THAT(Seen({-4, 0, 0}), Shows(Seen({-4, 0, 3})));
}

TEST_F(RenderTest, FarThingsFadeIntoTheFogBelowTheSky) {
    // Replaces the lighting as a whole, and with it the black fog and sky that the fixture set.
    SceneLighting() = {.fogColor = Green, .fogStart = 10, .fogEnd = 30, .sky = {.tint = Blue}};
    AddBox({0, 1, 20.5f}, {3, 3, 1}, Unlit(Red));
    Draw();
    // The face is 20 metres off, halfway from 10 to 30, so red and fog mix in equal parts.
    EXPECT_THAT(Seen({0, 1, 20}), Shows(Color(0.5f, 0.5f, 0)));
    // The camera looks level, which puts the horizon at 90. There the picture has the colour of
    // the fog, and the sky's blue is reached further up.
    EXPECT_THAT(Pixel(10, 90), Shows(Green));
    EXPECT_GT(Pixel(160, 179).b, 0.8f);
}

TEST_F(RenderTest, OutlineSurroundsAThingEvenWhereItIsHidden) {
    Outline& outline = AddBox({0, 1, 5}, Vec3(1), Unlit(Red)).GetNode().Add<Outline>();
    outline.width = 24;
    // Covers the right half of the box and of its outline, which has to show through all the same.
    AddBox({2, 1, 3}, {4, 4, 0.1f}, Unlit(Blue));
    Draw();
    EXPECT_THAT(Seen({-0.56f, 1, 4.5f}), Shows(Green));
    // The face ends at 0.5, so 0.56 is on the outline and 0.7, checked below, is past it. At 0.45
    // on the covered side the wall shows, as the outline brings back only the rim and not the
    // thing.
    EXPECT_THAT(Seen({0.56f, 1, 4.5f}), Shows(Green));
    EXPECT_THAT(Seen({-0.45f, 1, 4.5f}), Shows(Red));
    EXPECT_THAT(Seen({0.45f, 1, 4.5f}), Shows(Blue));
    EXPECT_THAT(Seen({-0.7f, 1, 4.5f}), Shows(Black));

    outline.SetEnabled(false);
    Draw();
    EXPECT_THAT(Seen({0.56f, 1, 4.5f}), Shows(Blue));
}

TEST_F(RenderTest, HosesSag) {
    LineRenderer& hose = CreateNode("Hose").Add<LineRenderer>();
    hose.from = {-1, 2, 3};
    hose.to = {1, 2, 3};
    hose.width = 0.2f;
    hose.sag = 1;
    hose.color = Red;
    Draw();
    // The middle hangs `sag` below the straight line between the ends: 2 - 1 = 1.
    EXPECT_GT(Seen({0, 1, 3}).r, 0.4f);
    EXPECT_THAT(Seen({0, 2, 3}), Shows(Black));
}

TEST_F(RenderTest, ParticlesKeepTheirRateAndFlyOnAfterAStop) {
    ParticleEmitter& jet = CreateNode("Jet").Add<ParticleEmitter>();
    // Turned by 90 degrees, the jet blows along x.
    jet.GetNode().SetWorldPose({{0, 1, 3}, FromEuler({0, 90, 0})});
    jet.rate = 300;
    jet.spread = 0;
    jet.startColor = jet.endColor = Blue;
    jet.Play();
    RunSeconds(0.5);
    jet.Stop();
    // 300 a second for half a second, with a few to spare for how frames divide the time.
    EXPECT_NEAR(jet.Particles().size(), 150, 6);

    RunSeconds(0.4);
    Draw();
    EXPECT_THAT(Seen({0.6f, 1, 3}), Shows(Blue));
    // No new particles come after the stop, so the place at the nozzle is empty while the earlier
    // ones fly on.
    EXPECT_THAT(Seen({0, 1, 3}), Shows(Black));
    RunSeconds(0.7);
    // By now even the latest is 1.1 seconds old, and all have run out.
    EXPECT_TRUE(jet.Particles().empty());
}

TEST_F(RenderTest, SignsStandInTheWorldAndAreHiddenByIt) {
    const Sprite flag{MakeFlag()};
    Sketch& sign = CreateNode("Sign").Add<Sketch>(
        [&](DrawList& list) { list.AddRect({0, -1, 1, 2}, {.sprite = flag}); });
    sign.inWorld = true;
    sign.GetNode().SetPosition({0, 1, 4});
    // Stands 0.2 in front of the sign's upper right, and must hide it there.
    AddBox({0.8f, 1.5f, 3.8f}, Vec3(0.2f), Unlit(Green));
    Draw();
    EXPECT_THAT(Seen({0.3f, 1.5f, 4}), Shows(Red));
    EXPECT_THAT(Seen({0.3f, 0.5f, 4}), Shows(Blue));
    EXPECT_THAT(Seen({-0.3f, 1.5f, 4}), Shows(Black));
    EXPECT_THAT(Seen({0.8f, 1.5f, 3.8f}), Shows(Green));
}

TEST_F(RenderTest, SignsAreLookedForWhereTheyHaveMovedOrGrown) {
    Node& board = CreateNode("Board");
    board.SetPosition({0, 1, -4});
    // The canvas of 100 units becomes a metre wide.
    board.SetLocalScale(Vec3(0.01f));
    board.Add<Canvas>(Canvas::InWorld{{100, 100}});
    RectTransform& panel = AddRect(board, "Panel");
    // Anchored to all four corners without extra size, the panel fills the board.
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({});
    panel.GetNode().Add<Image>().color = Red;
    Draw();
    EXPECT_THAT(Seen({0, 1, 4}), Shows(Black)) << "behind the camera";

    board.SetPosition({0, 1, 4});
    Draw();
    EXPECT_THAT(Seen({0, 1, 4}), Shows(Red)) << "moved in front";

    // Out of sight to the left, then back round the node.
    RectOf(board).SetPivot({7, 0.5f});
    board.SetPosition({0, 1, 5});
    Draw();
    EXPECT_THAT(Seen({0, 1, 5}), Shows(Black)) << "aside";
    RectOf(board).SetPivot({0.5f, 0.5f});
    Draw();
    EXPECT_THAT(Seen({0, 1, 5}), Shows(Red)) << "back";
}

TEST_F(RenderTest, FlatShapesAreRoundedFramedFilledAndClipped) {
    CreateNode("Shapes").Add<Sketch>([](DrawList& list) {
        // Half white over black gives gray. Row 50 crosses the whole width, where a part drawn
        // twice or left out would show as a lighter or darker pixel.
        list.AddRect({0, 0, 100, 100}, {.color = White.WithAlpha(0.5f), .cornerRadius = 20});
        list.AddRect({110, 0, 100, 100}, {.color = Red, .strokeWidth = 5});
        list.AddRect({220, 0, 100, 100}, {.color = Green, .radialFill = 0.25f});
        // Keeps x from 0 to 50 and y from 120 to 180, in pixels of the screen.
        list.SetClip(Rect{0, 120, 50, 60});
        // Doubled and turned by 45 degrees, the square becomes a diamond around (50, 150) that
        // reaches 20 * sqrt(2) = 28.3 to each side.
        list.SetTransform(ComposeMatrix({50, 150, 0}, FromEuler({0, 0, 45}), Vec3(2)));
        list.AddRect({-10, -10, 20, 20}, {.color = Blue});
    });
    Draw();

    for (int x = 0; x < 100; ++x) EXPECT_THAT(Pixel(x, 50), Shows(colors::Gray)) << "a seam at " << x;
    // (2, 2) is cut off by the rounded corner, 25 from its centre with a radius of 20. (120, 50)
    // is inside the frame's stroke of 5. A quarter of the radial fill is the upper right one, so
    // (290, 70) is green. (25, 150) is in the diamond and (32, 168) beyond its edge, as 18 + 18 is
    // more than 28.3. (55, 150) would be in it but is clipped.
    const std::tuple<int, int, Color> expected[] = {
        {2, 2, Black},    {112, 50, Red},  {120, 50, Black}, {290, 70, Green}, {290, 30, Black},
        {250, 70, Black}, {25, 150, Blue}, {32, 168, Black}, {55, 150, Black},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(Pixel(x, y), Shows(color)) << x << ", " << y;
}

TEST_F(RenderTest, InterfaceIsBatchedWithoutChangingWhatIsOnTop) {
    const Sprite flag{MakeFlag()};
    // Created first, yet drawn last because of its higher order.
    CreateNode("Top").Add<Sketch>([](DrawList& list) { list.AddRect({0, 0, 10, 20}, {Green}); }).order = 1;
    CreateNode("Cards").Add<Sketch>([&](DrawList& list) {
        list.AddRect({0, 0, 320, 180}, {Black});
        // White cards and pictures take turns in the list. They can be gathered into one draw each
        // because the cards don't overlap, so no picture ends up under a later card.
        for (float x = 0; x < 320; x += 32) {
            list.AddRect({x, 0, 30, 60}, {White});
            list.AddRect({x, 0, 20, 40}, {.sprite = flag});
        }
    });
    AddBox({0, 1, 3}, Vec3(1));

    EXPECT_EQ(Draw().drawCalls, 3) << "cards, pictures and the top, and no world behind an opaque screen";
    EXPECT_THAT(Pixel(5, 10), Shows(Green));
    // The last card starts at 288. Its picture is 40 high with red in the upper half, so row 30 is
    // red and row 50 is the card above the picture.
    EXPECT_THAT(Pixel(300, 30), Shows(Red));
    EXPECT_THAT(Pixel(300, 50), Shows(White));
}

TEST_F(RenderTest, LowQualityBlursTheWorldButNotTheInterface) {
    // Its left edge is at x = 0, the middle of the screen.
    AddBox({5, 1, 5}, {10, 10, 0.01f}, Unlit(White));
    CreateNode("Line").Add<Sketch>([](DrawList& list) { list.AddRect({11, 0, 1, 180}, {Red}); });
    Draw();
    EXPECT_THAT(Pixel(160, 90), Shows(White));

    SetQualityLevel(0);
    Draw();
    // The edge is smeared over the neighbouring pixels, while ten pixels further in the white is
    // full again. The line of one pixel stays sharp, with black right beside it.
    EXPECT_THAT(Pixel(160, 90), Not(Shows(White)));
    EXPECT_THAT(Pixel(170, 90), Shows(White));
    EXPECT_THAT(Pixel(11, 90), Shows(Red));
    EXPECT_THAT(Pixel(10, 90), Shows(Black));
}

TEST_F(RenderTest, LowQualityLeavesOutWhatIsSmallOrHiddenByItsLikeFarAway) {
    struct Case {
        const char* what;
        float distance;
        float size;
        bool behindOthers;
        bool atLowQuality;
    };
    const Case cases[] = {
        {"a large box far off", 10, 1, false, true},
        {"a small box far off", 10, 0.2f, false, false},
        {"a small box behind others a little way off", 3, 0.2f, true, false},
        {"a small box behind others close by", 0.8f, 0.2f, true, true},
    };
    const auto trianglesAt = [&](int level) {
        SetQualityLevel(level);
        return Draw().triangles;
    };
    // What an empty scene draws at each level. The boxes are judged by what they add to it.
    const int bareHigh = trianglesAt(1), bareLow = trianglesAt(0);
    for (const auto& [what, distance, size, behindOthers, atLowQuality] : cases) {
        Node& box = AddBox({0, 1, distance}, Vec3(size), Unlit(White)).GetNode();
        if (behindOthers) box.Add<BehindOthers>();
        EXPECT_GT(trianglesAt(1), bareHigh) << what;
        // Compares two truth values, so it also fails when a box is drawn that should have been
        // left out.
        EXPECT_EQ(trianglesAt(0) > bareLow, atLowQuality) << what;
        // Each case must find the empty scene that `bareHigh` and `bareLow` were counted in.
        box.SetActive(false);
    }
}

TEST_F(RenderTest, LowQualityDrawsAFarGroupAsOneBlockInItsMeanColour) {
    struct Case {
        const char* what;
        int level;
        float distance;
        float boxSize;
        bool asBlock;
    };
    const Case cases[] = {
        {"close by", 0, 2, 0.4f, false},
        {"far off", 0, 6, 0.4f, true},
        {"far off at the higher quality", 1, 6, 0.4f, false},
        {"so far off that its things are too small to draw", 0, 15, 0.4f, true},
        {"wide enough to draw whole, with things too small to draw", 0, 2.5f, 0.1f, true},
    };
    // Each face of each box on the lower shelf shows red over blue, so its mean is purple. The upper shelf
    // shares the mesh in another material.
    const auto flag = std::make_shared<Material>(Material{.texture = MakeFlag(), .lit = false});
    const MaterialPtr shelfMaterials[] = {flag, Unlit(Red)};
    for (const auto& [what, level, distance, boxSize, asBlock] : cases) {
        SetQualityLevel(level);
        const int bare = Draw().triangles;
        Node& shelves = CreateNode("Shelves");
        for (int tier = 0; tier < 2; ++tier) {
            Node& shelf = shelves.AddChild("Shelf", {0, 1 + 1.6f * tier, distance});
            shelf.Add<OneBlockAfar>();
            for (int i = 0; i < 12; ++i) {
                // Four columns and three rows, 0.5 apart: box 7, for example, is in column 3 and
                // row 1, at (0.75, 0).
                Node& box = shelf.AddChild("Box", {i % 4 * 0.5f - 0.75f, i / 4 * 0.5f - 0.5f, 0});
                box.SetLocalScale(Vec3(boxSize));
                box.Add<MeshRenderer>(cube, std::vector{shelfMaterials[tier]});
            }
        }
        const int added = Draw().triangles - bare;
        // The group has to be drawn in some form. Without this, leaving it out would pass as a
        // block.
        EXPECT_GT(added, 0) << what;
        // The front faces of 24 boxes alone are 48 triangles, so 20 tells a block for each shelf
        // from single boxes.
        EXPECT_EQ(added <= 20, asBlock) << what << ": " << added << " triangles";
        if (asBlock) {
            // Between two rows of boxes, which end at 1.2 and start again at 1.3, so only a block
            // can show a colour here. Its purple is the mean of red and blue.
            EXPECT_THAT(Seen({0.25f, 1.25f, distance - 0.2f}), Shows(Color(0.5f, 0, 0.5f))) << what;
            // The same for the upper shelf, whose lowest row is at 2.1. Its block must keep its
            // own material's colour.
            EXPECT_THAT(Seen({0.25f, 2.1f, distance - 0.05f}), Shows(Red)) << what;
        }
        shelves.SetActive(false);
    }
}

TEST_F(RenderTest, LowQualityTurnsAFarGroupsBlockWithTheGroup) {
    // A shelf of boxes tipped half over, as goods in a box that has tumbled are: its block covers the
    // boxes, and not the corners of the upright box around them.
    SetQualityLevel(0);
    constexpr float Distance = 6;
    Node& shelf = CreateNode("Shelf");
    shelf.SetWorldPose({{0, 1, Distance}, FromEuler({0, 0, 45})});
    shelf.Add<OneBlockAfar>();
    for (int i = 0; i < 12; ++i) {
        Node& box = shelf.AddChild("Box", {i % 4 * 0.5f - 0.75f, i / 4 * 0.5f - 0.5f, 0});
        box.SetLocalScale(Vec3(0.4f));
        box.Add<MeshRenderer>(cube, std::vector{Unlit(Red)});
    }
    const int triangles = Draw().triangles;
    EXPECT_LE(triangles, 20) << "drawn as one block";
    EXPECT_THAT(Seen({0, 1, Distance - 0.2f}), Shows(Red));
    // The boxes reach 0.95 along the shelf and 0.7 across it, so an upright box around the tipped
    // shelf would reach 1.17 and cover these points. Along the turned shelf they lie 1.41 from the
    // middle, past its end.
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, -1)})
        EXPECT_THAT(Seen(Vec3(corner, Distance - 0.2f) + Vec3(0, 1, 0)), Shows(Black)) << corner.x;
}

TEST_F(RenderTest, LowQualityDrawsTheGoodsOfANarrowGroupWithinReachOrOutlined) {
    // Three boxes in a row, as goods on a shelf are: far narrower in the picture than a group drawn whole
    // from afar, with each box large enough to draw.
    struct Case {
        const char* what;
        float distance;
        bool outlined;
        bool behindOthers;
        bool asGoods;
    };
    const Case cases[] = {
        {"within reach", 3, false, false, true},
        {"far off", 6, false, false, false},
        {"far off, with one of them outlined", 6, true, false, true},
        {"within reach, where only what stands behind others shows", 3, false, true, false},
    };
    SetQualityLevel(0);
    const auto flag = std::make_shared<Material>(Material{.texture = MakeFlag(), .lit = false});
    constexpr float BoxSize = 0.3f;
    for (const auto& [what, distance, outlined, behindOthers, asGoods] : cases) {
        Node& shelf = CreateNode("Shelf");
        shelf.SetPosition({0, 1, distance});
        shelf.Add<OneBlockAfar>();
        for (int i = 0; i < 3; ++i) {
            Node& box = shelf.AddChild("Box", {(i - 1) * 1.2f * BoxSize, 0, 0});
            box.SetLocalScale(Vec3(BoxSize));
            box.Add<MeshRenderer>(cube, std::vector<MaterialPtr>{flag});
            if (behindOthers) box.Add<BehindOthers>();
            // Only the first box is outlined, while the check below looks at the middle one. One
            // outlined thing must bring out the whole group.
            if (outlined && i == 0) box.Add<Outline>();
        }
        Draw();
        // Each box shows red over blue; their block shows the mean of the two all over, and a bare shelf the
        // sky.
        EXPECT_THAT(Seen({0, 1 + BoxSize / 4, distance - BoxSize / 2}),
                    Shows(asGoods ? Red : Color(0.5f, 0, 0.5f)))
            << what;
        shelf.SetActive(false);
    }
}

TEST_F(RenderTest, LowQualityKeepsTheThinStrokesOfCutOutLettering) {
    // One column in four is solid, as the strokes of small letters are.
    constexpr int Texels = 64;
    // Where a texel is about a pixel of the screen.
    constexpr float Distance = 2.4f;
    Bitmap strokes(Texels, Texels, White.WithAlpha(0));
    for (int y = 0; y < Texels; ++y) {
        // One in four is opaque. Averaged for a smaller picture, the alpha comes to 0.25, and a
        // cut-out test on that would drop the strokes altogether.
        for (int x = 0; x < Texels; x += 4) strokes.Set(x, y, White);
    }
    AddBox({0, 1, Distance}, {1, 1, 0.01f},
           std::make_shared<Material>(Material{
               .texture = std::make_shared<Texture>(strokes), .blend = Blend::Cutout, .lit = false}));
    // The mean brightness of the inner 0.8 metres of the box. White strokes on black make it the
    // share of the area that they cover, so 0.25 means that they got neither lost nor fatter.
    const auto meanWithin = [&] {
        const Vec3 low = camera.WorldToScreen({-0.4f, 0.6f, Distance}),
                   high = camera.WorldToScreen({0.4f, 1.4f, Distance});
        float sum = 0;
        int count = 0;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x, ++count) sum += Pixel(x, y).r;
        }
        return sum / count;
    };
    Draw();
    EXPECT_NEAR(meanWithin(), 0.25f, 0.06f);
    SetQualityLevel(0);
    Draw();
    EXPECT_NEAR(meanWithin(), 0.25f, 0.06f);
}

TEST_F(RenderTest, EveryThinStrokeOfAGlyphShowsAtEitherQualityNearAndFarHeadOnAndTurnedAway) {
    // Strokes a little thinner than a pixel of the higher quality, with gaps of several pixels between them,
    // as a distance field that gains a tenth from one texel to the next and is flat between strokes. Turned
    // away, the strokes grow thinner still; further off, the lower quality draws them apart, at the screen's
    // size.
    constexpr int Texels = 512, Period = 32, Stroke = 3;
    Sketch& sign = AddStrokes(Texels, Period, Stroke);
    const auto faintestStroke = [&] {
        float faintest = 1;
        for (int stroke = 0; stroke < Texels / Period; ++stroke) {
            // From the stroke's middle in texels to metres on a sign one metre wide: the first is
            // at (0 + 16) / 512 - 0.5 = -0.469.
            const float x = (stroke * Period + Period / 2.f) / Texels - 0.5f;
            const Vec3 place = camera.WorldToScreen(sign.GetNode().ToWorld({x, 0, 0}));
            float brightest = 0;
            // A stroke this thin may fall into the pixel beside the computed one, so the brightest
            // of five counts. The least of these over all strokes is returned, which lets a single
            // lost stroke fail the test.
            for (int dx = -2; dx <= 2; ++dx) brightest = std::max(brightest, Pixel(place.x + dx, place.y).r);
            faintest = std::min(faintest, brightest);
        }
        return faintest;
    };
    for (const double distance : {1.8, 3.0}) {
        for (const float turn : {0.f, 45.f, 70.f}) {
            sign.GetNode().SetWorldPose({{0, 1, float(distance)}, FromEuler({0, turn, 0})});
            // The higher quality comes first and serves as a check that the limit can be met with
            // this scene.
            for (const int level : {1, 0}) {
                SetQualityLevel(level);
                Draw();
                EXPECT_GT(faintestStroke(), 0.15f)
                    << distance << " m off, turned " << turn << " degrees, at quality " << level;
            }
        }
    }
}

TEST_F(RenderTest, LowQualityDrawsSmallLetteringAsSharplyAsHighQualityAndHidesItBehindThings) {
    // Strokes and gaps a pixel and a half wide each, which the smaller picture of the lower quality cannot
    // tell apart, and a box in front of the right half.
    constexpr int Texels = 128, Period = 8;
    constexpr float Distance = 3.25f;
    AddStrokes(Texels, Period, Period / 2.f).GetNode().SetPosition({0, 1, Distance});
    AddBox({0.3f, 1, Distance - 0.3f}, {0.4f, 0.6f, 0.05f}, Unlit(Green));
    // The brightness at a place given in texels from the sign's left edge.
    const auto at = [&](float texel) { return Seen({texel / Texels - 0.5f, 1, Distance}).r; };
    for (const int level : {1, 0}) {
        SetQualityLevel(level);
        Draw();
        // Strokes 1 to 6 lie in the left half, clear of the green box, which begins at x = 0.1.
        // The outermost stroke is left out.
        for (int stroke = 1; stroke < Texels / Period / 2 - 1; ++stroke) {
            const float middle = stroke * Period + Period / 2.f;
            // Compares the middle of a stroke with the middle of the gap before it, half a period
            // to the left: for stroke 1, texel 12 with texel 8.
            EXPECT_GT(at(middle), at(middle - Period / 2.f) + 0.4f)
                << "stroke " << stroke << " at quality " << level;
        }
        // The lettering must respect the depth of the world in front of it, even where the world
        // is drawn in a smaller picture.
        EXPECT_THAT(Seen({0.3f, 1, Distance}), Shows(Green)) << "at quality " << level;
    }
}

TEST_F(RenderTest, LowQualityLetsTheSunReachEverywhereAndHighQualityBringsShadowsBack) {
    LookDownOnFloor();
    AddScenery({0, 4, 0}, {2, 0.2f, 2});
    CreateNode("Sun").Add<DirectionalLight>().GetNode().SetEulerAngles({45, 90, 0});
    // How much darker the floor is in the slab's shadow than at the same distance on the sunny
    // side.
    const auto shade = [&] { return Seen({-4, 0, 0}).r - Seen({4, 0, 0}).r; };
    Draw();
    EXPECT_GT(shade(), 0.2f);

    SetQualityLevel(0);
    Draw();
    EXPECT_LT(std::abs(shade()), 0.05f);

    SetQualityLevel(1);
    // A single steady frame after the switch must have the shadows again.
    Draw(Pacing::Steady);
    EXPECT_GT(shade(), 0.2f);
}

/// Interface text as an 800 x 480 window shows it: the canvas is laid out for 1920 x 1080 and scaled down.
class SmallTextTest : public RenderTest {
protected:
    // About 0.417, so text of size 24 is 10 pixels high.
    static constexpr float CanvasScale = 800.f / 1920;

    struct Placed {
        std::string text;
        TextStyle style;
        Vec2 corner;  ///< The bottom left of the text's box, in pixels.
    };

    // Runs after the base fixture's constructor and replaces its smaller screen.
    SmallTextTest() { App().screen = {800, 480}; }

    void DrawTexts(std::vector<Placed> texts) {
        // The sketch keeps the texts as its own, since it may draw them again later.
        CreateNode("Texts").Add<Sketch>([texts = std::move(texts)](DrawList& list) {
            list.SetTransform(glm::scale(Mat4(1), Vec3(CanvasScale)));
            for (const auto& [text, style, corner] : texts) {
                // Undoes the scale set above, so that `corner` lands on the pixel asked for: 10
                // becomes 24 units, and 24 * 0.417 is 10 again.
                const Vec2 place = corner / CanvasScale;
                TextLayout(text, style, 10000).Draw(list, {place.x, place.y, 10000, style.size});
            }
        });
        Draw();
    }

    /// The pixels of `area` from those bottom left of its ink to those top right of it.
    std::pair<glm::ivec2, glm::ivec2> InkBounds(const Rect& area, float faintest) const {
        // Starts inside out, with `low` at the far corner and `high` at the near one. An area
        // without ink leaves them so, and the loops over the result then run zero times.
        glm::ivec2 low(area.Max()), high(area.Min());
        for (int y = area.y; y < area.Max().y; ++y) {
            for (int x = area.x; x < area.Max().x; ++x) {
                if (Pixel(x, y).r < faintest) continue;
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
        }
        return {low, high};
    }

    /// The brightness of the ink of `area`, row by row from the bottom left of the ink.
    std::vector<std::vector<float>> InkWithin(const Rect& area) const {
        const auto [low, high] = InkBounds(area, 0.02f);
        std::vector<std::vector<float>> ink;
        for (int y = low.y; y <= high.y; ++y) {
            ink.emplace_back();
            for (int x = low.x; x <= high.x; ++x) ink.back().push_back(Pixel(x, y).r);
        }
        return ink;
    }

    /// The strokes that the column through the middle of the ink of `area` crosses: bright runs parted by
    /// dark.
    int StrokesAcross(const Rect& area) const {
        // Two limits instead of one, so that a wavering edge isn't counted twice: 0.6, 0.4, 0.6 is
        // one stroke, and 0.6, 0.2, 0.6 is two.
        constexpr float Bright = 0.55f, Dark = 0.3f;
        const auto [low, high] = InkBounds(area, Dark);
        int strokes = 0;
        bool inStroke = false;
        for (int y = low.y; y <= high.y; ++y) {
            const float brightness = Pixel((low.x + high.x) / 2, y).r;
            if (!inStroke && brightness > Bright) ++strokes;
            if (brightness > Bright) inStroke = true;
            if (brightness < Dark) inStroke = false;
        }
        return strokes;
    }
};

TEST_F(SmallTextTest, ALineLooksTheSameAtEveryFractionOfAPixel) {
    const std::string line = "A tanker brings 450 gal of Petrol. 981/1000 Ovenlo Tankwagen";
    // The shifts to the right in pixels. Upwards each line moves by 0.7 of its shift, so the two
    // fractions differ.
    const float parts[] = {0, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f};
    std::vector<Placed> texts;
    for (const float part : parts)
        texts.push_back({line,
                         {.size = 28, .vertical = Align::Start},
                         {10 + part, 20 + 50 * texts.size() + part * 0.7f}});
    DrawTexts(texts);

    const auto inkOfLine = [&](const Placed& placed) {
        // Forty pixels high at a line distance of fifty, so no area takes in a neighbouring line.
        return InkWithin({0, placed.corner.y - 15, 800, 40});
    };
    const auto first = inkOfLine(texts[0]);
    // Guards against an empty picture, in which all lines would agree.
    ASSERT_GT(first.size(), 8u);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const auto ink = inkOfLine(texts[i]);
        // The ink has to cover the same number of rows and columns before it can be compared pixel
        // by pixel.
        ASSERT_EQ(ink.size(), first.size()) << "moved by " << parts[i];
        float worst = 0;
        for (std::size_t row = 0; row < ink.size(); ++row) {
            ASSERT_EQ(ink[row].size(), first[row].size()) << "moved by " << parts[i];
            for (std::size_t column = 0; column < ink[row].size(); ++column)
                worst = std::max(worst, std::abs(ink[row][column] - first[row][column]));
        }
        EXPECT_LT(worst, 0.02f) << "moved by " << parts[i];
    }
}

TEST_F(SmallTextTest, DigitsAndEsOfSmallTextKeepTheirStrokesWhereverTheyLie) {
    // With the strokes that a column through each glyph's middle crosses, in the sizes of small text.
    const std::pair<const char*, int> glyphs[] = {{"e", 3}, {"0", 2}, {"8", 3}, {"5", 3},
                                                  {"6", 3}, {"9", 3}, {"o", 2}};
    const TextStyle styles[] = {{.size = 24}, {.size = 28}, {.font = Font::Bold, .size = 32}};
    constexpr float Cell = 24;
    std::vector<Placed> texts;
    for (int row = 0; row < 10; ++row) {
        // Spaces before the glyph move its pen across a pixel within the line.
        const std::string before(row % 3, ' ');
        const Vec2 start(10 + row * 0.1f, 20 + row * 40 + row * 0.13f);
        // Seven glyphs in three styles make the 21 cells of a row. The glyphs go round in the same
        // order throughout, which the check below relies on when it finds a glyph by `i % 7`.
        for (const TextStyle& style : styles) {
            for (const auto& [glyph, strokes] : glyphs)
                texts.push_back({before + glyph, style, start + Vec2(texts.size() % 21 * Cell, 0)});
        }
    }
    DrawTexts(texts);

    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [text, style, corner] = texts[i];
        // Narrower than the pitch of 24 by 4 pixels, which keeps out the glyph of the next cell,
        // and begun 4 pixels lower to take in what hangs below the corner.
        const Rect cell{std::floor(corner.x), corner.y - 4, Cell - 4, Cell};
        EXPECT_EQ(StrokesAcross(cell), glyphs[i % std::size(glyphs)].second)
            << text << " at " << style.size << " units at " << corner.x << ", " << corner.y;
    }
}

TEST_F(RenderTest, ScreenshotsHaveTheirOwnSizeAndSmoothEdges) {
    AddBox({0, 1, 3}, Vec3(1), Unlit(White)).GetNode().SetEulerAngles({0, 0, 20});
    const Bitmap shot = TakeScreenshot(100, 60);
    ASSERT_EQ(shot.pixels.size(), 100u * 60);
    // The screenshot's size must not stick to the screen.
    EXPECT_EQ(Screen().width, 320);
    EXPECT_THAT(shot.At(50, 30), Shows(White));
    const auto isGray = [](std::uint32_t pixel) {
        return pixel != White.Packed() && pixel != Black.Packed();
    };
    // The tilted box is plain white on black, so other shades come only from smoothed edges. They
    // must be there although the fixture's own picture is drawn without smoothing.
    EXPECT_GT(std::count_if(shot.pixels.begin(), shot.pixels.end(), isGray), 20);
}

TEST(Images, PngReadsBackAndDamageIsRefused) {
    Bitmap bitmap(3, 2, Red);
    // Half see-through, so the comparison below also covers alpha.
    bitmap.Set(2, 1, Blue.WithAlpha(0.5f));
    const std::string png = EncodePng(bitmap);
    const std::optional<Bitmap> decoded = DecodeImage(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->pixels, bitmap.pixels);

    std::string huge = png;
    // Width and height of a PNG stand in its header from byte 16 on, four bytes each. This claims
    // 16383 x 16383 pixels, which the data behind it can't fill. The length of 8 has to be given,
    // as the text would otherwise end at its first zero byte.
    huge.replace(16, 8, std::string("\0\0\x3f\xff\0\0\x3f\xff", 8));
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 45), huge})
        EXPECT_FALSE(DecodeImage(bytes));
}

}  // namespace
}  // namespace engine
