/*
 * Prints figures as rows of a table while they come in and keeps them for one closing JSON object.
 * Both show values rounded to two places. A figure without a limit gets no verdict.
 */
#include "bench/report.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bench {
namespace {

void PrintRow(std::string_view key, std::string_view value, std::string_view target, std::string_view verdict,
              std::string_view detail) {
    fmt::print("{:<18}{:>9}{:>9}  {:<8}{}\n", key, value, target, verdict, detail);
    std::fflush(stdout);
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

Report::Report() {
    PrintRow("", "measured", "at most", "", "");
}

void Report::Add(Figure figure) {
    const auto text = [](double value) { return fmt::format("{:g}", Rounded(value)); };
    if (figure.atMost) {
        // A value of 3.004 against 3 shows as 3 and 3 but is MISSED, as the comparison takes the
        // unrounded value.
        PrintRow(figure.key, text(figure.value), text(*figure.atMost),
                 figure.value <= *figure.atMost ? "met" : "MISSED", figure.detail);
    } else {
        PrintRow(figure.key, text(figure.value), "", "", figure.detail);
    }
    figures.push_back(std::move(figure));
}

void Report::PrintJson() const {
    nlohmann::ordered_json object;
    // A key added twice would keep its first place and take the later value.
    for (const Figure& figure : figures) object[figure.key] = Rounded(figure.value);
    fmt::print("{}\n", object.dump());
}

}  // namespace bench
