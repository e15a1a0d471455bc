// What a box on the lot shows and costs: its sticker, its flaps, and nothing a frame while it lies still.
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox.h"
#include "game/catalogue/product_data.h"
#include "game/environment/environment.h"
#include "game/support/station_test.h"

namespace tests {
namespace {

using namespace game;

class RestingBoxTest : public StationTest {
protected:
    void SetUp() override { StartInBusiness(); }

    static ProductData& Product(int index) { return content::TheCatalogue().products.at(index); }

    // The box is made from the product's own template. A count of 0 still gives a box that belongs
    // to the product but holds none of it.
    static CardboxGeneral& Spawn(ProductData& product, int count) {
        return Environment::Instance()->SpawnCardbox(product.cardboxTemplate, &product, count);
    }

    // Hands back the shared mesh, so two boxes show the same sticker exactly when these pointers
    // are equal. A sticker node without a renderer gives null, which is why the refill test
    // asserts the first result before it compares.
    static std::shared_ptr<const engine::Mesh> Sticker(const CardboxGeneral& box) {
        const auto renderer = box.GetNode().Find("Sticker")->Get<engine::MeshRenderer>();
        return renderer ? renderer->SharedMesh() : nullptr;
    }

    static float FlapAngle(const CardboxGeneral& box) {
        return box.GetNode().Find("LeftFlap")->LocalEulerAngles().z;
    }
};

TEST_F(RestingBoxTest, ABoxLyingStillRunsNoFrameHookAndNoAnimation) {
    std::vector<engine::Ref<CardboxGeneral>> boxes;
    // Indices 0 to 3 alternate between products 0 and 1. With the empty box added below and the
    // first one opened, the ten seconds cover open, shut, full and empty boxes.
    for (int i = 0; i < 4; ++i) boxes.emplace_back(Spawn(Product(i % 2), 4));
    boxes.emplace_back(Spawn(Product(0), 0));
    boxes.front()->Open();
    RunSeconds(10);
    for (const auto& box : boxes) {
        EXPECT_EQ(engine::Scene::Current().CountFrameHooks(&box->GetNode()), 0u);
        EXPECT_EQ(engine::Animator::CountPlaying(&box->GetNode()), 0u);
    }
}

TEST_F(RestingBoxTest, ARefilledBoxShowsTheStickerOfItsNewProduct) {
    // Two products with the same sprite would share a sticker, and the comparisons below would
    // then prove nothing.
    ASSERT_NE(Product(0).spritePathName, Product(1).spritePathName);
    CardboxGeneral& other = Spawn(Product(1), 4);
    CardboxGeneral& box = Spawn(Product(0), 0);
    RunSeconds(3);
    const auto first = Sticker(box);
    ASSERT_TRUE(first);
    ASSERT_NE(first, Sticker(other));

    dynamic_cast<Cardbox&>(box).AddProductInstant(&Product(1));
    EXPECT_EQ(Sticker(box), Sticker(other));
    // Looks again a second later, so that a late refresh cannot bring back the sticker of product
    // 0.
    RunSeconds(1);
    EXPECT_EQ(Sticker(box), Sticker(other));
}

TEST_F(RestingBoxTest, TheFlapsOfABoxAtRestOpenAndClose) {
    CardboxGeneral& box = Spawn(Product(0), 4);
    RunSeconds(10);
    const float shut = FlapAngle(box);
    box.Open();
    EXPECT_EQ(engine::Animator::CountPlaying(&box.GetNode()), 1u);
    // Has to end while the flap still moves: the checks below need an angle that differs from both
    // the shut and the open one.
    RunSeconds(0.15);
    const float halfway = FlapAngle(box);
    RunSeconds(1);
    const float open = FlapAngle(box);
    EXPECT_NE(halfway, shut);
    EXPECT_NE(open, halfway);
    EXPECT_TRUE(box.IsOpened());

    box.Close();
    RunSeconds(1);
    EXPECT_NEAR(FlapAngle(box), shut, 0.01f);
    EXPECT_EQ(engine::Animator::CountPlaying(&box.GetNode()), 0u);
}

}  // namespace
}  // namespace tests
