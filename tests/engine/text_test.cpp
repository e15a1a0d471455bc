#include "engine/text/text.h"

#include <algorithm>

#include "engine/text/glyph_atlas.h"
#include "engine/text/shaping.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

class TextTest : public tests::RuntimeTest {
protected:
    static Vec2 SizeOf(std::string_view text, TextStyle style = {}, float maxWidth = 10000) {
        return TextLayout(text, style, maxWidth).Size();
    }
};

TEST_F(TextTest, KernsPairsAndBreaksLinesBetweenWords) {
    EXPECT_LT(SizeOf("AV").x, SizeOf("A").x + SizeOf("V").x);

    const Vec2 word = SizeOf("diesel");
    EXPECT_EQ(SizeOf("diesel diesel diesel", {}, word.x * 1.5f), Vec2(word.x, 3 * word.y));
    EXPECT_EQ(SizeOf("diesel\n\ndiesel").y, 3 * word.y);
    EXPECT_EQ(SizeOf("diesel diesel", {.wrap = false}, 1).y, word.y);
    EXPECT_LE(SizeOf("Zapfsäulenerweiterung", {}, word.x).x, word.x + 0.1f);
}

TEST_F(TextTest, ShrinksRatherThanCutAWordAndReportsWhenItCannot) {
    const Vec2 natural = SizeOf("Kraftstoff");
    TextLayout layout("Kraftstoff", {}, 1);
    ASSERT_TRUE(layout.Fit({natural.x * 0.7f, 500}, 12));
    EXPECT_LT(layout.Size().y, natural.y);
    EXPECT_GT(layout.Size().x, natural.x * 0.6f);
    EXPECT_FALSE(layout.Fit({natural.x * 0.3f, 500}, 12));
    EXPECT_TRUE(layout.Fit(natural, 0));
}

TEST_F(TextTest, ColourTagsNestAndMayStayOpen) {
    const auto pieces =
        ShapeText("a<color=#FF000080>b<color=white>c</color>d</color></color>e<color=white>f", {});
    const auto red = Color::Parse("#FF000080");
    const std::optional<Color> expected[] = {{}, red, colors::White, red, {}, colors::White};
    EXPECT_TRUE(std::ranges::equal(pieces, expected, {}, &TextPiece::color));
}

TEST_F(TextTest, ShowsWhatIsNoTagAsItStands) {
    for (const char* text : {"1 < 2 > 0", "<b>", "<color=mauve>", "<color=red", "<sprite=x>", "<<>"}) {
        EXPECT_EQ(SizeOf(text), SizeOf(text, {.rich = false})) << text;
    }
    EXPECT_EQ(SizeOf("<color=red></color>").x, 0);
    EXPECT_GT(SizeOf("<color=red>", {.rich = false}).x, 0);
}

TEST_F(TextTest, SpriteTagsAndEmojiBecomePictures) {
    const Sprite dollar = EmojiSprite(U'💵');
    const Sprite gem = EmojiSprite(U'💎');
    SetInlineSprites({dollar, gem});
    const auto pieces = ShapeText("<sprite index=1><sprite=0><sprite=7>💎", {});
    EXPECT_TRUE(std::ranges::equal(pieces, std::vector{gem, dollar, gem}, {}, &TextPiece::picture));
    EXPECT_FALSE(RenderEmoji(U'\u0416'));
    EXPECT_TRUE(HasGlyph(U'ß'));
    EXPECT_FALSE(HasGlyph(U'\u4E2D'));
}

TEST_F(TextTest, AnIconIsFoundByItsName) {
    EXPECT_EQ(SizeOf("shopping_cart", {.font = Font::Icons, .size = 48}), Vec2(48, 48));
}

TEST_F(TextTest, RendersUprightTextCroppedToItsInk) {
    const Bitmap letter = RenderText("L", {.font = Font::Bold, .size = 100, .color = colors::Red});
    EXPECT_NEAR(letter.height, 72, 2);
    EXPECT_EQ(letter.At(letter.width - 4, letter.height - 4), colors::Red);
    EXPECT_EQ(letter.At(letter.width - 4, 4).a, 0);
}

TEST_F(TextTest, AGlyphsFieldCrossesOneHalfAtItsOutline) {
    Glyph& glyph = *ShapeText("I", {.font = Font::ExtraBold}).front().glyph;
    const GlyphImage& image = ImageOf(glyph);
    const Bitmap& page = image.sprite.texture->Pixels();
    const Rect& uv = image.sprite.uv;
    const int column = uv.Center().x * page.width;
    int inside = 0;
    for (int y = uv.y * page.height; y < uv.Max().y * page.height; ++y) inside += page.At(column, y).a > 0.5f;
    EXPECT_NEAR(inside / (uv.height * page.height) * image.box.height, 0.72, 0.02);
    EXPECT_LT(page.At(column, uv.y * page.height).a, 0.1f);
}

}  // namespace
}  // namespace engine
