/*
 * Builds the provider from a loader or throws. The public constructor runs the validator first,
 * and the private one then takes the parsed tables out of it, so members are filled only after
 * validation has found no problem. ReadTable is the separate step from a resource name to a grid
 * of cells.
 */
#include "services/staticdata/StaticDataProvider.h"

#include "data/CSVReader.h"
#include "engine/resources/Resources.h"
#include "services/staticdata/TableLoadError.h"
#include "services/staticdata/checks/TableValidator.h"
#include "services/staticdata/tables/BackpackDB.h"
#include "services/staticdata/tables/BuyBulletsDB.h"
#include "services/staticdata/tables/CategoriesConfig.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/LevelUpDB.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "services/staticdata/tables/TasksDB.h"

namespace Services {

namespace {

// The game starts only on tables the validator (and so the data checker) accepts; the
// first problem stops it, naming file, row and column.
TableValidator Validated(const TableTextLoader& loader) {
    TableValidator validator(loader);
    std::vector<DataProblem> problems = validator.Validate();
    // Only the first problem is thrown, so the order in which the validator reports decides which
    // one is seen.
    if (!problems.empty()) {
        const DataProblem& first = problems.front();
        throw TableLoadError(first.FileName, first.Row, first.Column, first.Line, first.Text);
    }
    return validator;
}

} // namespace

// Delegating lets validation finish, or throw, before any member is initialised. The temporary
// validator lives until the private constructor has moved its tables out.
StaticDataProvider::StaticDataProvider(const TableTextLoader& loader) : StaticDataProvider(Validated(loader)) {}

// Empties the validator, which must not be used for its tables afterwards. _categories is not
// taken from it but built by its default constructor.
StaticDataProvider::StaticDataProvider(TableValidator&& tables)
    : _initialCells(std::move(tables._cells)), _categories(std::make_unique<Services::CategoriesConfig>()),
      _tasks(std::move(tables._tasks)), _generators(std::move(tables._generators)), _itemConfigs(std::move(tables._items)),
      _levelUp(std::move(tables._levelUp)), _gameLevels(std::move(tables._levels)), _characters(std::move(tables._characters)),
      _purchases(std::move(tables._products)), _buyBullets(std::move(tables._bullets)), _backpack(std::move(tables._backpack)) {}

// Defaulted here, where the table classes are complete: unique_ptr needs the full type to delete a
// table, and the header only has forward declarations.
StaticDataProvider::StaticDataProvider(StaticDataProvider&&) noexcept = default;
StaticDataProvider::~StaticDataProvider() = default;

StaticDataProvider StaticDataProvider::FromResources() {
    return StaticDataProvider([](const std::string& name) { return Engine::Resources::LoadText(name); });
}

TableReader StaticDataProvider::ReadTable(const TableTextLoader& loader, const std::string& resourceName) {
    std::optional<std::string> text = loader(resourceName);
    // Only an absent resource is refused here; one that exists with empty text goes on to the CSV
    // split.
    if (!text.has_value()) {
        throw TableLoadError(resourceName + ".csv", TableLoadError::NoPosition, TableLoadError::NoPosition,
                             TableLoadError::NoPosition, "resource not found");
    }
    return TableReader(resourceName, Data::CSVReader::SplitCsvGrid(*text));
}

int StaticDataProvider::BackpackInitialUnlockCellsCount() const { return _backpack->InitialUnlockCellsCount(); }

} // namespace Services
