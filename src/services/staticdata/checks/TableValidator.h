#pragma once

#include "services/staticdata/TableReader.h"
#include "services/staticdata/TableTextLoader.h"
#include "services/staticdata/checks/DataProblem.h"
#include "services/staticdata/tables/CategoriesConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {

class ItemConfigsDB;
class GeneratorsDB;
class TasksDB;
class GameLevelsDB;
class LevelUpDB;
class InitialCellsData;
class CharactersDB;
class BuyBulletsDB;
class BackpackDB;
class PurchaseDatabase;
class MergeRule;

// The one judge of the tables: loads every table with the game's own readers, in the
// game's order, then checks what loading alone cannot: that every item named exists and
// has its rows, that the words beside an ID agree with it, that levels, player levels
// and board regions are complete, and that prices and times make sense. The game loads
// through it and refuses to start on any problem; the data checker adds only its
// campaign checks, so both accept exactly the same tables.
class TableValidator {
public:
    explicit TableValidator(TableTextLoader loader);
    TableValidator(TableValidator&&) noexcept;
    ~TableValidator();

    // Every problem found, in the game's loading order, each naming file, row and column.
    std::vector<DataProblem> Validate();

    // The survivors the game has a portrait and a voice for.
    static const std::vector<std::string>& KnownSurvivors();

    const Services::CategoriesConfig& Categories() const { return _categories; }
    const MergeRule& Merges() const { return *_mergeRule; }

    void Report(const TableReader& table, int column, int row, const std::string& text);
    void ReportTable(const std::string& fileName, const std::string& text);

private:
    // The game takes the loaded tables over; the checker reads them for its campaign checks.
    friend class StaticDataProvider;
    friend class DataChecker;

    template <typename Table>
    std::unique_ptr<Table> Load(std::optional<TableReader>& reader);

    void CheckItemConfigs();
    void CheckGenerators();
    void CheckTasks();
    void CheckGameLevels();
    void CheckLevelUp();
    void CheckInitialCells();
    void CheckCharacters();
    void CheckBuyBullets();
    void CheckBackpack();
    void CheckPurchases();

    // The item exists in its chain and has the rows it needs; reports at the cell.
    bool CheckItemNamed(const TableReader& table, int column, int row, const Core::ItemData& item);
    // A free-text column that names the ID's category must name that one.
    void CheckCategoryWord(const TableReader& table, int column, int row, const Core::ItemData& item);
    void CheckNotNegative(const TableReader& table, int column, int row, const char* what);
    std::optional<Core::ItemData> ParsedItem(const std::string& id) const;

    TableTextLoader _loader;
    Services::CategoriesConfig _categories;
    std::unique_ptr<MergeRule> _mergeRule;
    std::vector<DataProblem> _problems;

    std::optional<TableReader> _itemTable, _generatorTable, _taskTable, _levelTable, _levelUpTable, _cellsTable, _characterTable,
        _bulletTable, _backpackTable, _productTable;
    std::unique_ptr<InitialCellsData> _cells;
    std::unique_ptr<TasksDB> _tasks;
    std::unique_ptr<GeneratorsDB> _generators;
    std::unique_ptr<ItemConfigsDB> _items;
    std::unique_ptr<LevelUpDB> _levelUp;
    std::unique_ptr<GameLevelsDB> _levels;
    std::unique_ptr<CharactersDB> _characters;
    std::unique_ptr<PurchaseDatabase> _products;
    std::unique_ptr<BuyBulletsDB> _bullets;
    std::unique_ptr<BackpackDB> _backpack;
};

} // namespace Services
