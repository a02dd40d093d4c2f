#pragma once

#include "data/progress/AllTasksProgress.h"
#include "data/progress/GameStateProgress.h"

namespace Services {

class IStaticDataProvider;
class LevelTaskConditions;

// Fresh records from the static tables: a new player's game state and the orders of a
// level just started. The records themselves only know plain values.
class NewPlayerProgressFactory {
public:
    NewPlayerProgressFactory() = delete;

    // The backpack opens the table's initial slots; everything else starts empty.
    static Data::GameStateProgress GameState(const IStaticDataProvider& staticData);
    // One active order per row, in table order, every count 0.
    static Data::AllTasksProgress LevelTasks(const LevelTaskConditions& levelTaskConditions);
};

} // namespace Services
