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

// Loads every table with the game's own readers, then checks what loading alone
// cannot: that every item named exists and has its rows, that every order can be made
// by its level, that levels, player levels and board regions are complete, and that
// prices make sense. Used by the designers' tool and by the tests.
class DataChecker {
public:
    explicit DataChecker(TableTextLoader loader);
    ~DataChecker();

    // Every problem found, in table order.
    std::vector<DataProblem> Check();

private:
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
    void CheckOrdersCanBeMade();
    // Every language has the texts the code and the tables use.
    void CheckLocalization();

    // The item exists in its chain and has the rows it needs; reports at the cell.
    bool CheckItemNamed(const TableReader& table, int column, int row, const Core::ItemData& item);
    void CheckItemList(const TableReader& table, int column, int row, char separator);
    void CheckNotNegative(const TableReader& table, int column, int row, const char* what);
    std::optional<Core::ItemData> ParsedItem(const std::string& id) const;

    void Report(const TableReader& table, int column, int row, const std::string& text);
    void ReportTable(const std::string& fileName, const std::string& text);

    TableTextLoader _loader;
    Services::CategoriesConfig _categories;
    std::unique_ptr<MergeRule> _mergeRule;
    std::vector<DataProblem> _problems;

    std::optional<TableReader> _itemTable, _generatorTable, _taskTable, _levelTable, _levelUpTable, _cellsTable,
        _characterTable, _bulletTable, _backpackTable, _productTable;
    std::unique_ptr<ItemConfigsDB> _items;
    std::unique_ptr<GeneratorsDB> _generators;
    std::unique_ptr<TasksDB> _tasks;
    std::unique_ptr<GameLevelsDB> _levels;
    std::unique_ptr<LevelUpDB> _levelUp;
    std::unique_ptr<InitialCellsData> _cells;
    std::unique_ptr<CharactersDB> _characters;
    std::unique_ptr<BuyBulletsDB> _bullets;
    std::unique_ptr<BackpackDB> _backpack;
    std::unique_ptr<PurchaseDatabase> _products;
};

} // namespace Services
