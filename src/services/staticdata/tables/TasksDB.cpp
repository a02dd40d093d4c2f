/*
 * Groups the orders by game level, which comes from the order ID and not from a column of its own.
 * The constructor parses a row's ID, its item cells, then experience and reward, and adds the
 * order to its level's entry in the map. The static parsers know nothing of cells, so the
 * constructor catches what they throw and passes the column and row to FailNested. The lookups
 * afterwards only read the map.
 */
#include "services/staticdata/tables/TasksDB.h"

#include "data/DataExtension.h"
#include "data/items/ItemDataExtension.h"
#include "services/staticdata/TableReader.h"

#include <stdexcept>

namespace Services {

namespace {

bool RequestsNothing(const std::string& cell) { return cell.empty() || cell == "-"; }

} // namespace

TasksDB::TasksDB(const TableReader& table) {
    table.RequireColumns(RewardColumn + 1);
    for (int row = 1; row < table.Height(); ++row) {
        std::string id = table.Text(IdColumn, row);
        int level = 0;
        try {
            level = LevelOfTaskId(id);
        } catch (const std::exception&) {
            table.FailNested(IdColumn, row,
                             "expected an order ID with its game level second, like \"task_3_1\", " + TableReader::Found(id));
        }

        std::vector<Core::ItemAmount> amounts;
        for (int column = FirstItemColumnIndex; column <= LastItemColumnIndex; ++column) {
            std::string cell = table.Text(column, row);
            // A cell that requests nothing is passed over before parsing, so an order may end up
            // with one item or none.
            if (RequestsNothing(cell)) continue;
            try {
                amounts.push_back(GetItemAmount(cell));
            } catch (const std::exception&) {
                table.FailNested(column, row,
                                 "expected an item ID and an amount of 1 or more, like \"weapon_2;1\", " +
                                     TableReader::Found(cell));
            }
        }
        int experience = table.RequiredInt(ExperienceColumn, row);
        Core::ItemData reward = table.RequiredItem(RewardColumn, row);
        Data::RewardItem rewardItem(reward, 1);

        // The first argument is the key, the second builds the entry, and only for a new level;
        // rows of one level need not stand together.
        auto it = _levels.try_emplace(level, level).first;
        it->second.Add(TaskConfig(id, std::move(amounts), table.Text(CharacterColumn, row), experience,
                                  Data::RewardItemsList(std::span<const Data::RewardItem>(&rewardItem, 1))));
    }
}

const LevelTaskConditions& TasksDB::GetLevelTasks(int levelNumber) const {
    auto it = _levels.find(levelNumber);
    if (it == _levels.end()) throw std::out_of_range("levelNumber");
    return it->second;
}

int TasksDB::TotalTasksCountSinceFirstLevel(int lastIncludedLevel) const {
    if (lastIncludedLevel == 0) return 0;
    if (!_levels.contains(lastIncludedLevel)) throw std::out_of_range("lastIncludedLevel");
    int total = 0;
    // The sum needs every level from 1 up: with orders for 1, 2 and 4 only, asking for 4 throws
    // "levelNumber" at 3.
    for (int level = 1; level <= lastIncludedLevel; ++level) total += GetLevelTasks(level).Count();
    return total;
}

Core::ItemAmount TasksDB::GetItemAmount(std::string_view itemRaw) {
    // The first semicolon splits the cell: "weapon_2;1" gives the item "weapon_2" and the amount
    // 1.
    size_t separator = itemRaw.find(';');
    if (separator == std::string_view::npos) throw std::invalid_argument("itemRaw");
    Core::ItemData item = Core::ItemDataExtension::ToItemData(itemRaw.substr(0, separator));
    int amount = Data::DataExtension::ParseInt(itemRaw.substr(separator + 1));
    // A zero or negative request would count as collected before anything is on the board.
    if (amount < 1) throw std::invalid_argument("amount");
    return Core::ItemAmount(item, amount);
}

int TasksDB::LevelOfTaskId(std::string_view id) {
    size_t first = id.find('_');
    if (first == std::string_view::npos) throw std::out_of_range("index");
    std::string_view rest = id.substr(first + 1);
    // For "task_3_1" the rest is "3_1" and the piece before its underscore is 3. With "task_3" no
    // second underscore is found, and substr takes the whole rest, again 3.
    return Data::DataExtension::ParseInt(rest.substr(0, rest.find('_')));
}

} // namespace Services
