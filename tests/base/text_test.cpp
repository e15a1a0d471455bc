/*
 * Checks the conversions between values and text: formatting, reading and writing numbers, cutting
 * UTF-8, and dates and spans. Most tests are tables of edge cases, chosen where a simpler
 * conversion would give another answer. Where a value is both written and read, the test also
 * checks that it comes back unchanged.
 */
#include "base/text.h"

#include <cmath>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/error.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/utf8.h"

namespace base {
namespace {

// Defines the enum along with a description of its names, by which the format test can expect
// "Diesel" as text.
BOOST_DEFINE_ENUM_CLASS(Fuel, Petrol, Diesel)

TEST(Format, GivesEachKindOfArgumentItsText) {
    // Several rows sit where binary and decimal differ. 1.15f * 12 lies just under 13.8, which
    // plain formatting hides and R shows as 13.799999. 2.675f is stored slightly below 2.675 and
    // still gives 2.68, so rounding goes by the short decimal digits. Halves round away from zero
    // here, 0.5 to 1, and a negative number that rounds to zero loses its sign.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} of {0}{{}}", 3, "one", "unused"), "one of 3{}"},
        {Format("{0} {1} {2}.", true, Fuel::Diesel, std::optional<int>()), "True Diesel ."},
        {Format("{0} {1} {2} {3}", 1.15f * 12, 0.1f, 100.f, 0.f), "13.8 0.1 100 0"},
        {Format("{0} {1} {2}", 1e20f, 1e-5, 0.0001f), "1E+20 1E-05 0.0001"},
        {Format("{0:R} {1:R}", 1.15f * 12, 16777216.f), "13.799999 16777216"},
        {Format("{0:0.00} {1:0.00} {2:0.00} {3:0.00}", 2.675f, -0.001f, 99.999f, 0.005f),
         "2.68 0.00 100.00 0.01"},
        {Format("{0:0.00} {1:F0} {2:0.##} {3:00} {4:F3}", 0.0004f, 0.5, 1.5f, 7, -12),
         "0.00 1 1.5 07 -12.000"},
        {Format("{0:x4} {1:X} {2:N0} {3:D3}", 255, -1, -1234567, -5), "00ff FFFFFFFF -1,234,567 -005"},
        {Format("[{0,4}][{0,-4}]", 12), "[  12][12  ]"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesAMalformedPattern) {
    // One argument is passed, so {1} already points past the end. The others are unclosed,
    // unopened or not made of numbers.
    for (const char* pattern : {"{1}", "{", "}", "{X}", "{-1}", "{0,x}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatException) << pattern;
    }
}

TEST(Numbers, OnlyAWholeTextIsANumber) {
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    // Blanks around the number, a plus sign and a bare trailing point are all accepted.
    EXPECT_EQ(ParseFloat(" +1. "), 1.f);
    // 1e99 is too large for a float and is refused rather than read as infinity. A comma is not
    // taken as a decimal point.
    for (const char* text : {"", ".", "1.2.3", "1,5", "nan", "1e99", "+-1"})
        EXPECT_FALSE(ParseFloat(text)) << text;
    // One more than the largest 32-bit integer.
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(Numbers, TheExactTextIsTheShortestThatReadsBackOnEitherSideOfPlainNotation) {
    // Near 123456792 floats lie 8 apart, so 123456790 is enough to read back the same value.
    // Negative zero is written as "0", and the comparison below still holds because both zeros are
    // equal.
    const std::vector<std::pair<float, std::string>> floats = {{0.1f, "0.1"},
                                                               {-0.3f, "-0.3"},
                                                               {1.15f * 12, "13.799999"},
                                                               {0.0001f, "0.0001"},
                                                               {9.9e-5f, "9.9E-05"},
                                                               {9999999.f, "9999999"},
                                                               {16777216.f, "16777216"},
                                                               {123456792.f, "123456790"},
                                                               {1e20f, "1E+20"},
                                                               {0.f, "0"},
                                                               {-0.f, "0"}};
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(ExactText(value), text);
        EXPECT_EQ(ParseFloat(ExactText(value)), value) << text;
    }
    EXPECT_EQ(ExactText(0.1), "0.1");
    // For doubles plain notation reaches 15 digits; the next value, 1e15, takes an exponent.
    EXPECT_EQ(ExactText(999999999999999.), "999999999999999");
    EXPECT_EQ(ExactText(1e15), "1E+15");
    // Every float near the ends of plain notation reads back as itself.
    for (float value : {0.0001f, 1e7f, -1e7f}) {
        // Twice the value lies farther from zero for either sign, so the thousand steps go
        // outwards to neighbouring floats, from 1e7 up and from -1e7 down.
        for (int step = 0; step < 1000; ++step, value = std::nextafter(value, 2 * value))
            ASSERT_EQ(ParseFloat(ExactText(value)), value) << ExactText(value);
    }
}

TEST(Numbers, HalvesRoundToEvenAndHugeValuesSaturate) {
    // A tie goes to the even neighbour, unlike in Format: 2.5 gives 2 and -3.5 gives -4. 0.125 is
    // exact in binary, so it is a true tie as well.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(FloorToInt(1e30), 2147483647);
}

TEST(Utf8, CountsAndCutsWithoutBreakingACodePoint) {
    // The characters take 1, 2, 4 and 1 bytes. The emoji is one code point but two UTF-16 units,
    // hence 4 against 5.
    const std::string text = "aß😀z";
    EXPECT_EQ(CodePointCount(text), 4u);
    EXPECT_EQ(Utf16Length(text), 5u);
    // The third unit would be the first half of the emoji, so the whole emoji is left out.
    EXPECT_EQ(FirstUtf16Units(text, 3), "aß");
    EXPECT_EQ(FirstCodePoints(text, 3), "aß😀");
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
    // The invalid pair C0 80 and the cut-off E2 82 become one replacement character each, and the
    // x after them survives.
    EXPECT_EQ(ToUtf16("\xC0\x80\xE2\x82x"), u"\uFFFD\uFFFDx");
    EXPECT_EQ(ToUpper("señor über"), "SEÑOR ÜBER");
}

TEST(Utf8, APlaceBetweenCharactersIsItsOwnStartAndOneInsideFallsBackToTheCharacters) {
    const std::string flag = "Go 🇩🇪";  // Two regional indicators of four bytes each, from byte 3.
    // The flag is one character of two code points. Byte 5 is inside the first and byte 7 between
    // the two, yet both fall back to 3. A place past the end, 40, gives the size, 11.
    const std::tuple<std::string_view, std::size_t, std::size_t> cases[] = {
        {flag, 0, 0},
        {flag, 3, 3},
        {flag, 5, 3},
        {flag, 7, 3},
        {flag, flag.size(), flag.size()},
        {flag, 40, flag.size()},
        {"", 0, 0},
    };
    for (const auto& [text, place, start] : cases) EXPECT_EQ(CharacterStartAt(text, place), start) << place;
    // The limit counts code points: "Go " uses three, and the flag needs two more. With 4 it would
    // be split, so it is dropped whole.
    EXPECT_EQ(FirstCharacters(flag, 4), "Go ");
    EXPECT_EQ(FirstCharacters(flag, 5), flag);
}

TEST(DateTime, ReadsWhatItWritesAndRefusesImpossibleDates) {
    const DateTime leapDay = DateTime::FromCivil(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.ToString(), "02/29/2024 13:05:09");
    EXPECT_EQ(leapDay.UnixSeconds(), 1709211909);
    EXPECT_EQ(DateTime::Parse(leapDay.ToString()), leapDay);
    EXPECT_EQ(DateTime::Parse("2024-02-29T13:05:09Z"), leapDay);
    EXPECT_EQ(DateTime().ToString(DateTime::SortablePattern), "0001-01-01T00:00:00");
    // 2023 has no leap day, and an hour of 24 is refused rather than carried into the next day.
    for (const char* text : {"", "02/29/2023", "2024-01-01 24:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    // 90061.5 seconds are one day, one hour, one minute and 1.5 seconds. The sign stands once,
    // before the whole span.
    const TimeSpan span = TimeSpan::FromSeconds(-90061.5);
    EXPECT_EQ(span.ToString(), "-1.01:01:01.5000000");
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
}

}  // namespace
}  // namespace base
