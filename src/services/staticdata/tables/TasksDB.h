#pragma once

#include "data/items/ItemAmount.h"
#include "services/staticdata/tables/LevelTaskConditions.h"

#include <map>
#include <string_view>

namespace Services {

class TableReader;

// The order table, resource "Tasks": the orders of every game level.
class TasksDB {
public:
    static constexpr const char* ResourceName = "Tasks";
    static constexpr int IdColumn = 0;
    static constexpr int CharacterColumn = 1;
    static constexpr int FirstItemColumnIndex = 2;
    static constexpr int LastItemColumnIndex = 3;
    static constexpr int ExperienceColumn = 4;
    static constexpr int RewardColumn = 5;

    explicit TasksDB(const TableReader& table);

    // Throws std::out_of_range("levelNumber") for a game level without orders.
    const LevelTaskConditions& GetLevelTasks(int levelNumber) const;
    bool HasLevel(int levelNumber) const { return _levels.contains(levelNumber); }
    // Orders of game levels 1 to lastIncludedLevel; 0 for 0. Throws
    // std::out_of_range("lastIncludedLevel") when that level has no orders.
    int TotalTasksCountSinceFirstLevel(int lastIncludedLevel) const;
    // One requirement cell, "item_id;amount". Throws std::invalid_argument for any other
    // text, and errors of the item ID as ToItemData gives them.
    static Core::ItemAmount GetItemAmount(std::string_view itemRaw);
    // The game level an order ID names: its second underscore-separated piece.
    // Throws std::out_of_range("index") or std::invalid_argument.
    static int LevelOfTaskId(std::string_view id);

    const std::map<int, LevelTaskConditions>& Levels() const { return _levels; }

private:
    std::map<int, LevelTaskConditions> _levels;
};

} // namespace Services
