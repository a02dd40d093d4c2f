/*
 * Builds starting records from the static tables and returns them by value, without storing or
 * saving anything; putting them to use is up to the caller.
 */
#include "services/progress/NewPlayerProgressFactory.h"

#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/LevelTaskConditions.h"

#include <vector>

namespace Services {

Data::GameStateProgress NewPlayerProgressFactory::GameState(const IStaticDataProvider& staticData) {
    Data::GameStateProgress state;
    state.BackpackProgress = Data::BackpackProgress(staticData.BackpackInitialUnlockCellsCount());
    return state;
}

Data::AllTasksProgress NewPlayerProgressFactory::LevelTasks(const LevelTaskConditions& levelTaskConditions) {
    std::vector<Data::MultipleItemsTaskProgress> orders;
    for (const TaskConfig& config : levelTaskConditions.TaskConfigsList()) {
        std::vector<Data::SingleItemTaskProgress> requirements;
        // Each required item of the row becomes its own progress entry, in the row's order.
        for (const Core::ItemAmount& amount : config.ItemAmounts()) requirements.emplace_back(amount);
        // The order carries the row's ID, which ties the progress back to its table row.
        orders.emplace_back(config.ID(), requirements);
    }
    return Data::AllTasksProgress(orders);
}

} // namespace Services
