/*
 * Applies the capacity and unlocking rules to the backpack list inside the current game state. It
 * holds references to the services and no backpack data of its own, so separate instances work on
 * the same list. The services must outlive it.
 */
#include "core/backpack/BackpackProcessor.h"

#include "data/progress/GameStateProgress.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/BackpackDB.h"

#include <stdexcept>

namespace Core {

BackpackProcessor::BackpackProcessor(Services::IPersistantProgressService& progress, Services::ISavedLoadService& saveLoad,
                                     const Services::IStaticDataProvider& staticData)
    : _progress(progress), _saveLoad(saveLoad), _staticData(staticData) {}

BackpackProcessor BackpackProcessor::OfCurrentRun() {
    auto& services = Infrastructure::GameContext::Current().Services();
    return BackpackProcessor(services.Require<Services::IPersistantProgressService>(),
                             services.Require<Services::ISavedLoadService>(), services.Require<Services::IStaticDataProvider>());
}

int BackpackProcessor::MaxLimit() const { return _staticData.BackpackDB().MaxCellsCount(); }

Data::BackpackProgress& BackpackProcessor::BackpackProgress() const {
    return _progress.GetProgress<Data::GameStateProgress>().BackpackProgress;
}

// Prices the slot after the last open one: with 4 open it looks up cell 5. Ask CanIncrementLimit
// first, as a fully unlocked backpack throws.
int BackpackProcessor::PriceUnlockNextCell() const {
    if (!CanIncrementLimit()) throw std::logic_error(MaxLimitMessage);
    return _staticData.BackpackDB().GetCostForCellNumber(BackpackProgress().Limit() + 1);
}

bool BackpackProcessor::PlaceItemFromBoard(const FacadeItemData& item) {
    if (!CanAdd()) return false;
    BackpackProgress().Add(item);
    return true;
}

void BackpackProcessor::RemoveAt(int index) { BackpackProgress().GetAndRemoveAt(index); }

// A saved backpack may hold more than its limit. With 5 items and 4 slots, nothing can be added
// until the count is down to 3.
bool BackpackProcessor::CanAdd() const { return BackpackProgress().Count() < BackpackProgress().Limit(); }

// Saves at once, unlike storing and removing, and takes no payment itself.
void BackpackProcessor::IncrementLimit() {
    if (!CanIncrementLimit()) return;
    BackpackProgress().IncrementLimit();
    _saveLoad.Save<Data::GameStateProgress>();
}

bool BackpackProcessor::CanIncrementLimit() const { return BackpackProgress().Limit() < MaxLimit(); }

} // namespace Core
