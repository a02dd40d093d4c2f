#pragma once

#include <string>

namespace Services {

// One thing wrong in the tables, located as precisely as the check allows.
struct DataProblem {
    static constexpr int NoPosition = -1;

    std::string FileName;
    int Row = NoPosition;
    int Column = NoPosition;
    int Line = NoPosition;
    std::string Text;

    // "Tasks.csv row 12 column 2: ..."
    std::string ToString() const;
};

} // namespace Services
