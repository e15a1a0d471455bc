#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, and rounding. Nothing here depends on the process's locale.
namespace base {

/// The text for screens and logs: at most 7 significant digits for a float (15 for a double), so that
/// 1.15f * 12 reads "13.8". Very large and very small values read "1E+20" and "1E-05".
std::string NumberText(float value);
std::string NumberText(double value);

/// The shortest text that reads back as the same value, for saves and JSON.
std::string ExactText(float value);
std::string ExactText(double value);

/// `NumberText` rounded to a fixed count of decimals, halves away from zero. Never "-0.00".
std::string FixedText(float value, int decimals);
std::string FixedText(double value, int decimals);

/// These read the whole text, blanks around it aside, or give nothing. ".5", "1." and "+1e3" are numbers;
/// "", "." and "1.2.3" are not, nor is a value out of the type's range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Halves go to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

/// These saturate at the ends of the range; not-a-number gives 0. `RoundToInt` rounds halves to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

}  // namespace base
