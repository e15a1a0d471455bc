#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string key;
    double value;
    std::optional<double> atMost;
    std::string detail;  ///< What it was worked out from.
};

/// Prints a row of the table for each figure as it comes, and at the end all of them as one line of JSON.
class Report {
public:
    Report();

    void Add(Figure figure);
    void PrintJson() const;

private:
    std::vector<Figure> figures;
};

}  // namespace bench
