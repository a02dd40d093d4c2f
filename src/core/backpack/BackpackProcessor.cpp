#include "core/backpack/BackpackProcessor.h"

#include "data/progress/GameStateProgress.h"
#include "infrastructure/registry/AllServices.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/BackpackDB.h"

#include <stdexcept>

namespace Core {

namespace {
template <typename T>
T& Required(T* service, const char* name) {
    if (!service) throw std::logic_error(name);
    return *service;
}
} // namespace

BackpackProcessor::BackpackProcessor(Services::IPersistantProgressService& progress, Services::ISavedLoadService& saveLoad,
                                     const Services::IStaticDataProvider& staticData)
    : _progress(progress), _saveLoad(saveLoad), _staticData(staticData) {}

BackpackProcessor BackpackProcessor::FromRegistry() {
    auto& services = Infrastructure::AllServices::Container();
    return BackpackProcessor(Required(services.Single<Services::IPersistantProgressService>(), "IPersistantProgressService"),
                             Required(services.Single<Services::ISavedLoadService>(), "ISavedLoadService"),
                             Required(services.Single<Services::IStaticDataProvider>(), "IStaticDataProvider"));
}

int BackpackProcessor::MaxLimit() const { return _staticData.BackpackDB().MaxCellsCount(); }

Data::BackpackProgress& BackpackProcessor::BackpackProgress() const {
    return _progress.GetProgress<Data::GameStateProgress>().BackpackProgress;
}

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

bool BackpackProcessor::CanAdd() const { return BackpackProgress().Count() < BackpackProgress().Limit(); }

void BackpackProcessor::IncrementLimit() {
    if (!CanIncrementLimit()) return;
    BackpackProgress().IncrementLimit();
    _saveLoad.Save<Data::GameStateProgress>();
}

bool BackpackProcessor::CanIncrementLimit() const { return BackpackProgress().Limit() < MaxLimit(); }

} // namespace Core
