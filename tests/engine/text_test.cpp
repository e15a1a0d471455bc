/*
 * Checks how text is split into pieces, laid out, drawn and kept in textures. Tests of ShapeText
 * look at the pieces and their glyphs, colours or pictures; tests of TextLayout look at sizes,
 * carets and highlighted bands; and those of RenderText and the atlas look at pixels. Where the
 * order on the screen matters, the tests work it out from positions, since pieces and offsets
 * refer to the text as it is stored.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaping.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

class TextTest : public tests::RuntimeTest {
protected:
    // The default width is so large that lines break only where a test passes a narrower one.
    static Vec2 SizeOf(std::string_view text, TextStyle style = {}, float maxWidth = 10000) {
        return TextLayout(text, style, maxWidth).Size();
    }
};

TEST_F(TextTest, KernsPairsAndBreaksLinesBetweenWords) {
    EXPECT_LT(SizeOf("AV").x, SizeOf("A").x + SizeOf("V").x);

    const Vec2 word = SizeOf("diesel");
    // One and a half words of room hold one word but not two, which gives three lines.
    EXPECT_EQ(SizeOf("diesel diesel diesel", {}, word.x * 1.5f), Vec2(word.x, 3 * word.y));
    // The empty line between the two words counts at full height.
    EXPECT_EQ(SizeOf("diesel\n\ndiesel").y, 3 * word.y);
    EXPECT_EQ(SizeOf("diesel diesel", {.wrap = false}, 1).y, word.y);
    // There is no space to break at, so the long word must be split within itself to keep to the
    // width.
    EXPECT_LE(SizeOf("Zapfsäulenerweiterung", {}, word.x).x, word.x + 0.1f);
}

TEST_F(TextTest, ShrinksRatherThanCutAWordAndReportsWhenItCannot) {
    const Vec2 natural = SizeOf("Kraftstoff");
    TextLayout layout("Kraftstoff", {}, 1);
    ASSERT_TRUE(layout.Fit({natural.x * 0.7f, 500}, 12));
    EXPECT_LT(layout.Size().y, natural.y);
    // The text may not shrink much further than the 0.7 that was asked for.
    EXPECT_GT(layout.Size().x, natural.x * 0.6f);
    // This width would need a size below the smallest one allowed, 12.
    EXPECT_FALSE(layout.Fit({natural.x * 0.3f, 500}, 12));
    // A layout that could not be fitted can be fitted again with other limits.
    EXPECT_TRUE(layout.Fit(natural, 0));
}

TEST_F(TextTest, ColourTagsNestAndMayStayOpen) {
    const auto pieces =
        ShapeText("a<color=#FF000080>b<color=white>c</color>d</color></color>e<color=white>f", {});
    const auto red = Color::Parse("#FF000080");
    // One entry for each letter from a to f. The second closing tag after "d" has nothing left to
    // close and changes nothing, so "e" has no colour, and the tag before "f" is never closed.
    const std::optional<Color> expected[] = {{}, red, colors::White, red, {}, colors::White};
    EXPECT_TRUE(std::ranges::equal(pieces, expected, {}, &TextPiece::color));
}

TEST_F(TextTest, ShowsWhatIsNoTagAsItStands) {
    for (const char* text : {"1 < 2 > 0", "<b>", "<color=mauve>", "<color=red", "<sprite=x>", "<<>"}) {
        // Taken as plain characters, the text must be as large as with tags switched off.
        EXPECT_EQ(SizeOf(text), SizeOf(text, {.rich = false})) << text;
    }
    EXPECT_EQ(SizeOf("<color=red></color>").x, 0);
    // Shows that a tag does take room when it is drawn as text, without which the comparisons
    // above would tell nothing.
    EXPECT_GT(SizeOf("<color=red>", {.rich = false}).x, 0);
}

TEST_F(TextTest, SpriteTagsAndEmojiBecomePictures) {
    const Sprite dollar = EmojiSprite(U'💵');
    const Sprite gem = EmojiSprite(U'💎');
    SetInlineSprites({dollar, gem});
    const auto pieces = ShapeText("<sprite index=1><sprite=0><sprite=7>💎", {});
    // Index 1 is the gem and 0 the dollar. There is no picture 7, and that tag leaves no piece
    // behind, neither a picture nor text.
    EXPECT_TRUE(std::ranges::equal(pieces, std::vector{gem, dollar, gem}, {}, &TextPiece::picture));
    EXPECT_FALSE(RenderEmoji(U'\u0416'));
    EXPECT_TRUE(HasGlyph(U'ß'));
    EXPECT_FALSE(HasGlyph(U'\u4E2D'));
}

TEST_F(TextTest, EmojiSequencesBecomeThePicturesTheFontDrawsForThem) {
    const auto pictures = [](std::string_view text) {
        std::vector<Sprite> sprites;
        for (const TextPiece& piece : ShapeText(text, {})) {
            if (piece.picture) sprites.push_back(piece.picture);
        }
        return sprites;
    };
    const Sprite germany = pictures("🇩🇪").at(0);
    EXPECT_EQ(pictures("🇩🇪"), std::vector{germany});
    // The flag must be a picture of its own and not that of the first of its two letters.
    EXPECT_NE(germany, EmojiSprite(U'🇩'));
    EXPECT_NE(pictures("🇫🇷"), std::vector{germany});
    // The font has no single picture for this pair, so each child is drawn by itself.
    EXPECT_EQ(pictures("👦‍👧"), (std::vector{EmojiSprite(U'👦'), EmojiSprite(U'👧')}));
    const auto family = pictures("👨‍👩‍👧‍👦");
    ASSERT_EQ(family.size(), 1u);
    EXPECT_NE(family[0], EmojiSprite(U'👨'));
    const auto thumb = pictures("👍🏽");
    ASSERT_EQ(thumb.size(), 1u);
    EXPECT_NE(thumb[0], EmojiSprite(U'👍'));
    // Two code points, but no wider than one emoji.
    EXPECT_EQ(SizeOf("a🇩🇪b").x, SizeOf("a💎b").x);
}

TEST_F(TextTest, OtherScriptsAndCombiningMarksDrawWithoutBoxes) {
    for (const char* name : {"Κάβα Ελλάς", "Заправка Ёж", "محطة الوقود", "תחנת דלק", "पेट्रोल पंप",
                             "q\u0303 Zoe\u0308 n\u0303", "דלק 🇮🇱"}) {
        for (const Font font : {Font::Regular, Font::Bold}) {
            for (const TextPiece& piece : ShapeText(name, {.font = font})) {
                // Spaces have no ink and emoji no glyph to check.
                if (piece.kind != TextPiece::Kind::Ink || piece.picture) continue;
                ASSERT_TRUE(piece.glyph) << name;
                // Glyph 0 is the one a font draws for a character it lacks, usually a box. Unicode
                // has no single character for q with a tilde, so that mark cannot be had by
                // replacing the pair.
                EXPECT_NE(piece.glyph->index, 0u) << name << " at byte " << piece.source;
            }
        }
    }
    EXPECT_TRUE(HasGlyph(U'\u05D0'));
    EXPECT_TRUE(HasGlyph(U'\u0915', Font::Bold));
}

TEST_F(TextTest, ArabicLettersJoin) {
    const auto glyphs = [](std::string_view text) {
        std::vector<unsigned> indices;
        for (const TextPiece& piece : ShapeText(text, {}))
            indices.push_back(piece.glyph ? piece.glyph->index : 0);
        return indices;
    };
    // A letter by itself has its isolated form. In the pair, the first takes the form that joins
    // onwards and the second the one that ends a word, so all three differ.
    const unsigned alone = glyphs("ب").at(0);
    const auto pair = glyphs("بب");
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NE(pair[0], alone);
    EXPECT_NE(pair[1], alone);
    EXPECT_NE(pair[0], pair[1]);
    // Next to a picture, a letter has nothing to join.
    EXPECT_EQ(glyphs("ب💎").at(0), alone);
}

TEST_F(TextTest, RightToLeftRunsReadRightToLeftInTheirPlaceOnTheLine) {
    // Where the caret stands in front of each byte, left to right on the screen.
    const auto caretsAt = [](std::string_view text, std::initializer_list<std::size_t> sources) {
        const TextLayout layout(text, {}, 10000);
        std::vector<float> xs;
        for (const std::size_t source : sources) xs.push_back(layout.Caret({0, 0, 1000, 100}, source).x);
        return xs;
    };
    const auto ascending = [](const std::vector<float>& xs) {
        return std::ranges::is_sorted(xs, std::less<>());
    };
    const auto descending = [](const std::vector<float>& xs) {
        return std::ranges::is_sorted(xs, std::greater<>());
    };

    // "abc " then Hebrew, which runs from its right end leftwards.
    const std::string_view mixed = "abc שלום";
    EXPECT_TRUE(ascending(caretsAt(mixed, {0, 1, 2, 3, 4})));
    // The Hebrew letters take two bytes each and start at byte 4, so these are the places in front
    // of the second, third and fourth.
    EXPECT_TRUE(descending(caretsAt(mixed, {6, 8, 10})));
    // Byte 12 is the end of the text. It lies at the left end of the Hebrew word, but still to the
    // right of the Latin one.
    EXPECT_LT(caretsAt(mixed, {3})[0], caretsAt(mixed, {12})[0]);
    // A line that starts right to left puts its later Latin word on the left, and numbers still read left to
    // right.
    const std::string_view hebrewFirst = "שלום abc 42";
    EXPECT_TRUE(ascending(caretsAt(hebrewFirst, {10, 11, 12, 14})));
    EXPECT_TRUE(descending(caretsAt(hebrewFirst, {2, 4, 6, 8})));
    // Byte 14 is in front of the last digit and byte 2 in front of the second Hebrew letter, so
    // the number stands to the left of the word that comes before it in the text.
    EXPECT_LT(caretsAt(hebrewFirst, {14})[0], caretsAt(hebrewFirst, {2})[0]);
}

TEST_F(TextTest, InMixedDirectionsANumberKeepsItsSignsAndDirectionControlsCount) {
    // The characters of one line as they stand on the screen from left to right, each found by its band.
    const auto seen = [](std::string_view text) {
        const TextLayout layout(text, {}, 10000);
        std::vector<std::pair<float, std::string_view>> placed;
        for (std::string_view rest = text; !rest.empty();) {
            // The offset of a character is what has been taken from the front so far; a Hebrew
            // letter at the start gives 0 to 2.
            const std::size_t begin = text.size() - rest.size();
            base::TakeCodePoint(rest);
            const std::size_t end = text.size() - rest.size();
            // A character without a band adds nothing to the result, and so the direction controls
            // do not appear in the expected orders.
            for (const Rect& band : layout.Highlight({0, 0, 1000, 100}, begin, end))
                placed.emplace_back(band.x, text.substr(begin, end - begin));
        }
        // Pairs sort by their first member, here the left edge, which turns the stored order into
        // the one on the screen.
        std::ranges::sort(placed);
        std::string order;
        for (const auto& [x, character] : placed) order += character;
        return order;
    };
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"מחיר 3.50", "3.50 ריחמ"},
        {"מוסך 24/7", "24/7 ךסומ"},
        {"Total: מחיר 1,250", "Total: 1,250 ריחמ"},
        {"פתוח 8:30", "8:30 חותפ"},
        {"מחיר $3.50", "$3.50 ריחמ"},
        {"הנחה 50%", "50% החנה"},
        {"חום 20-25", "20-25 םוח"},
        {"סכום 1+2", "1+2 םוכס"},
        {"Shop 123 שלום", "Shop 123 םולש"},
        {"שלום abc 42", "abc 42 םולש"},
        // An override turns letters round, and an isolate leaves the paragraph the direction of what follows.
        {"\u202Eabc\u202C", "cba"},
        {"\u2067שלום\u2069 abc", "םולש abc"},
    };
    for (const auto& [text, order] : cases) EXPECT_EQ(seen(text), order) << text;
}

TEST_F(TextTest, RightToLeftTextRendersFromItsRightEnd) {
    // Bet sits on a long bar along the baseline and alef does not, so the half of the word that bet is in has
    // the more ink in the bottom row.
    const auto bottomInk = [](std::string_view text) {
        const Bitmap word = RenderText(text, {.size = 60, .color = colors::Black});
        std::pair<int, int> halves;
        // Counts the dark pixels of the row above the lowest one, separately for each half of the
        // picture.
        for (int x = 0; x < word.width; ++x) {
            (x < word.width / 2 ? halves.first : halves.second) += word.At(x, word.height - 2).a > 0.5f;
        }
        return halves;
    };
    // Bet comes first in this text and so belongs on the right; the second text has the letters
    // the other way round.
    const auto [betAlefLeft, betAlefRight] = bottomInk("בא");
    EXPECT_GT(betAlefRight, 2 * betAlefLeft);
    const auto [alefBetLeft, alefBetRight] = bottomInk("אב");
    EXPECT_GT(alefBetLeft, 2 * alefBetRight);
}

TEST_F(TextTest, OptionsPathsAndTypedTextShowEveryCharacterAsItsOwnGlyph) {
    const auto glyphs = [](std::string_view text, bool asTyped) {
        // Spaces have no glyph and are not counted. "Coffee, fine tea." has 15 other characters:
        // as typed, each has its glyph, while in prose "ff" and "fi" become one glyph each, which
        // leaves 13.
        return std::ranges::count_if(ShapeText(text, {.asTyped = asTyped}),
                                     [](const TextPiece& piece) { return piece.glyph != nullptr; });
    };
    // Words of prose keep the typeface's ligatures ("ff", "fi"), and so do signs alone (the arrows); words
    // with signs in them do not.
    const std::tuple<std::string_view, bool, long> cases[] = {
        {"--data-dir", false, 10},
        {"name another folder with --data-dir, then start again.", false, 47},
        {"/home/fiona/profile.json", false, 24},
        {"(c) -> <- a--b", false, 9},
        {"Fuel 17 gal -> 68.34", false, 15},
        {"Coffee, fine tea.", false, 13},
        {"Coffee, fine tea.", true, 15},
    };
    for (const auto& [text, asTyped, count] : cases) EXPECT_EQ(glyphs(text, asTyped), count) << text;
}

TEST_F(TextTest, AnIconIsFoundByItsName) {
    // The whole name turns into a single glyph as wide and as high as the font size, rather than
    // 13 letters.
    EXPECT_EQ(SizeOf("shopping_cart", {.font = Font::Icons, .size = 48}), Vec2(48, 48));
}

TEST_F(TextTest, RendersUprightTextCroppedToItsInk) {
    const Bitmap letter = RenderText("L", {.font = Font::Bold, .size = 100, .color = colors::Red});
    EXPECT_NEAR(letter.height, 72, 2);
    // The foot of the L reaches the lower right corner, while the upper right one is empty. That
    // would fail if the picture were upside down or mirrored.
    EXPECT_EQ(letter.At(letter.width - 4, letter.height - 4), colors::Red);
    EXPECT_EQ(letter.At(letter.width - 4, 4).a, 0);
}

TEST_F(TextTest, AGlyphsFieldCrossesOneHalfAtItsOutline) {
    Glyph& glyph = *ShapeText("I", {.font = Font::ExtraBold}).front().glyph;
    const GlyphImage& image = ImageOf(glyph);
    const Bitmap& page = image.sprite.texture->Pixels();
    const Rect& uv = image.sprite.uv;
    // A column through the middle of the letter, which for an "I" runs down its stem.
    const int column = uv.Center().x * page.width;
    int inside = 0;
    for (int y = uv.y * page.height; y < uv.Max().y * page.height; ++y) inside += page.At(column, y).a > 0.5f;
    // The share of rows inside the outline, times the height of the image's box, is the height of
    // the letter in relation to the font size. It comes out right only if the field crosses one
    // half at the outline itself.
    EXPECT_NEAR(inside / (uv.height * page.height) * image.box.height, 0.72, 0.02);
    // The first row lies in the margin around the letter, where the field must have fallen almost
    // to nothing.
    EXPECT_LT(page.At(column, uv.y * page.height).a, 0.1f);
}

TEST_F(TextTest, OnlyUprightTextOnTheScreenIsPrintedAndThenOnWholePixels) {
    struct Case {
        const char* what;
        DrawList::Space space;
        Mat4 transform;
        FlatKind kind;
    };
    const Case cases[] = {
        {"upright on the screen", DrawList::Space::Pixels, ComposeMatrix({10.3f, 20.6f, 0}, {}, Vec3(0.42f)),
         FlatKind::Print},
        {"turned on the screen", DrawList::Space::Pixels,
         ComposeMatrix({}, FromEuler({0, 0, 30}), Vec3(0.42f)), FlatKind::Glyph},
        {"stretched on the screen", DrawList::Space::Pixels, ComposeMatrix({}, {}, {0.42f, 0.5f, 1}),
         FlatKind::Glyph},
        {"large on the screen", DrawList::Space::Pixels, ComposeMatrix({}, {}, Vec3(5)), FlatKind::Glyph},
        {"in the world", DrawList::Space::Own, ComposeMatrix({}, {}, Vec3(0.42f)), FlatKind::Glyph},
    };
    const TextLayout layout("Petrol 981/1000", {}, 10000);
    for (const Case& test : cases) {
        DrawList list(test.space);
        list.SetTransform(test.transform);
        // The place is not on whole pixels, and neither is the shift of the first transform, so
        // whole positions can only come from rounding.
        layout.Draw(list, {1.7f, 3.2f, 400, 24});
        ASSERT_EQ(list.Batches().size(), 1u) << test.what;
        const FlatBatch& batch = list.Batches()[0];
        EXPECT_EQ(batch.kind, test.kind) << test.what;
        if (batch.kind != FlatKind::Print) continue;
        for (const FlatVertex& vertex : batch.vertices)
            EXPECT_EQ(Vec2(vertex.position), glm::round(Vec2(vertex.position))) << test.what;
    }
}

TEST_F(TextTest, PrintsOfTextThatKeepsChangingSizeTakeBoundedRoomAndOutliveTheirPlaceInIt) {
    std::vector<Glyph*> glyphs;
    for (const TextPiece& piece : ShapeText("WM@", {.font = Font::ExtraBold})) glyphs.push_back(piece.glyph);
    // Holds its texture for the whole test, as text that is still on the screen would.
    const Sprite first = PrintOf(*glyphs[0], 12, 0).sprite;
    // Weak, so that this list does not itself keep the pages alive that it is meant to watch.
    std::vector<std::weak_ptr<const Texture>> pages;
    for (float size = 4; size <= LargestPrintedSize; size += 0.25f) {
        for (Glyph* glyph : glyphs) {
            for (int place = 0; place < PenPlacesPerPixel; ++place) {
                const auto& page = PrintOf(*glyph, size, place).sprite.texture;
                // Notes a page whenever it differs from the one before, so the list grows as the
                // prints move on to new pages.
                if (pages.empty() || pages.back().lock() != page) pages.push_back(page);
            }
        }
    }
    // Leaves out the page that `first` keeps alive, since that one is held by the test and not by
    // the atlas.
    const auto isHeld = [&](const auto& page) { return !page.expired() && page.lock() != first.texture; };
    // More pages than may be held at once have been used, so the limit below was really put to the
    // test.
    EXPECT_GT(pages.size(), 4u) << "the room ran out";
    EXPECT_LE(std::ranges::count_if(pages, isHeld), 4);
    EXPECT_EQ(first.texture->Width(), 1024) << "kept by what still draws it";
}

}  // namespace
}  // namespace engine
