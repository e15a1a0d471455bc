#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    std::int64_t ticks = 0;

    /// Saturates at about 14,000 years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }
    /// Reads what `ToString` writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return TotalSeconds() * 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

/// A calendar date and time of day, as ticks since the start of the year 1. It does not know its zone.
struct DateTime {
    static constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view SortablePattern = "yyyy-MM-ddTHH:mm:ss";

    std::int64_t ticks = 0;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads the general or the sortable pattern. The time may be left out, follow a blank or a "T", and end
    /// with a fraction or a "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    double UnixSeconds() const;
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay}; }

    /// Replaces yyyy, yy, MM, dd, HH, mm, ss and fff in `pattern`; all else stands as it is.
    std::string ToString(std::string_view pattern = GeneralPattern) const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
};

}  // namespace base
