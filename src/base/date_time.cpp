/*
 * Converts between tick counts, calendar fields and text. Conversions from seconds pass through
 * `TimeSpan::FromSeconds`, which bounds them. Parsing splits the text into fields, checks their
 * ranges and yields no value when one does not fit, while printing takes the ticks apart again.
 * Dates reach the calendar as `std::chrono` day counts, shifted by the days between the start of
 * year 1 and 1970.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t UnixEpochDay = 719'162;
// At 10,000,000 ticks a second this is 4.5e18 ticks, under the 64-bit limit of about 9.22e18, so
// even the sum of two such spans fits.
constexpr double LongestSpanSeconds = 4.5e11;

chrono::year_month_day CivilDate(int year, int month, int day) {
    return {chrono::year(year), chrono::month(month), chrono::day(day)};
}

std::optional<int> ParseField(std::string_view text, int lowest, int highest) {
    // Only digits may pass, because `ParseInt` by itself would also take a sign or surrounding
    // blanks. Empty text gets through here but fails in `ParseInt`.
    if (text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    const auto value = ParseInt(text);
    return value && *value >= lowest && *value <= highest ? value : std::nullopt;
}

/// "hh:mm[:ss[.fffffff]]".
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    const auto fields = Split(text, ':');
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    const auto hours = ParseField(fields[0], 0, 23);
    const auto minutes = ParseField(fields[1], 0, 59);
    const auto seconds = fields.size() == 3 ? ParseDouble(fields[2]) : 0.0;
    if (!hours || !minutes || !seconds || *seconds < 0 || *seconds >= 60) return std::nullopt;
    return TimeSpan::FromSeconds(*hours * 3600 + *minutes * 60 + *seconds);
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const bool yearFirst = Contains(text, "-");
    auto fields = Split(text, yearFirst ? '-' : '/');
    if (fields.size() != 3) return std::nullopt;
    // Moves the year to the front: 06/02/2025 becomes 2025, 06, 02, the order read below.
    if (!yearFirst) std::ranges::rotate(fields, fields.end() - 1);
    const auto year = ParseField(fields[0], 1, 9999);
    const auto month = ParseField(fields[1], 1, 12);
    const auto day = ParseField(fields[2], 1, 31);
    // The field ranges let 02/30 through; `ok()` knows the length of each month and the leap
    // years.
    if (!year || !month || !day || !CivilDate(*year, *month, *day).ok()) return std::nullopt;
    return DateTime::FromCivil(*year, *month, *day);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Clamping would leave NaN as it is, and `llround` has no defined result for it.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds, -LongestSpanSeconds, LongestSpanSeconds) * TicksPerSecond)};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    std::optional<int> days = 0;
    // A point before the first colon ends a day count, as in "1.02:03:04"; in "02:03:04.5" it
    // comes later and belongs to the seconds. With neither, both searches give `npos` and no days
    // are read.
    if (const auto point = text.find('.'); point < text.find(':')) {
        days = ParseField(text.substr(0, point), 0, static_cast<int>(LongestSpanSeconds / 86'400));
        text.remove_prefix(point + 1);
    }
    const auto time = ParseTimeOfDay(text);
    if (!days || !time) return std::nullopt;
    // The sign covers days and time together: "-1.02:00:00" is minus 26 hours.
    return TimeSpan{(*days * TicksPerDay + time->ticks) * (negative ? -1 : 1)};
}

std::string TimeSpan::ToString() const {
    if (ticks < 0) return "-" + TimeSpan{-ticks}.ToString();
    const std::int64_t fraction = ticks % TicksPerSecond;
    return (Days() > 0 ? Format("{0}.", Days()) : "") +
           Format("{0:00}:{1:00}:{2:00}", Hours(), Minutes(), Seconds()) +
           (fraction > 0 ? Format(".{0:D7}", fraction) : "");
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const auto days = chrono::sys_days(CivilDate(year, month, day)).time_since_epoch().count() + UnixEpochDay;
    return DateTime{days * TimeSpan::TicksPerDay} + TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{UnixEpochDay * TimeSpan::TicksPerDay} + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    if (text.ends_with('Z')) text.remove_suffix(1);
    const auto gap = text.find_first_of(" T");
    const auto date = ParseDate(text.substr(0, gap));
    const auto time = gap == text.npos ? TimeSpan() : ParseTimeOfDay(text.substr(gap + 1));
    if (!date || !time) return std::nullopt;
    return *date + *time;
}

double DateTime::UnixSeconds() const {
    return (*this - FromUnixSeconds(0)).TotalSeconds();
}

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan time{ticks};
    const chrono::year_month_day date{chrono::sys_days(chrono::days(time.Days() - UnixEpochDay))};
    // "yyyy" must come before "yy", or the year 2025 would come out as "2525". The inserted digits
    // cannot match a later mark.
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"yyyy", static_cast<int>(date.year())},
        {"yy", static_cast<int>(date.year()) % 100},
        {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())},
        {"HH", time.Hours()},
        {"mm", time.Minutes()},
        {"ss", time.Seconds()},
        {"fff", ticks % TimeSpan::TicksPerSecond / 10'000},
    };
    std::string text(pattern);
    for (const auto& [mark, value] : fields) {
        text = ReplaceAll(text, mark, ToText(value, std::string(mark.size(), '0')));
    }
    return text;
}

}  // namespace base
