#pragma once

#include "services/staticdata/TableTextLoader.h"
#include "services/staticdata/checks/DataProblem.h"
#include "services/staticdata/checks/TableValidator.h"

#include <vector>

namespace Services {

// The designers' check of the tables: everything the game itself refuses to start on
// (TableValidator), and on top the campaign: that every order can be made by its level
// from the generators and items given before it, and that every language file has the
// texts the code and the tables use. Used by the data checker tool and tests.
class DataChecker {
public:
    explicit DataChecker(TableTextLoader loader);
    ~DataChecker();

    // Every problem found, in table order.
    std::vector<DataProblem> Check();

private:
    void CheckOrdersCanBeMade();
    // The level-1 board still fits the guided first minutes (TutorialBoard).
    void CheckTutorialBoard();
    // Every language has the texts the code and the tables use.
    void CheckLocalization();

    TableValidator _validator;
};

} // namespace Services
