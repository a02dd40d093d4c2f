/*
 * Routes balance reads and changes to one view per resource type, all of them over the same loaded
 * record. A change goes through the view into the record, then to the save service, and is
 * announced through Changed last. InitOnProgressLoaded has to run first, since until then there
 * are no views and a lookup throws.
 */
#include "services/resources/ResourcesStorageService.h"

#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"

#include "engine/log/Log.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Services {

ResourcesStorageService::ResourcesStorageService(IPersistantProgressService& progress, ISavedLoadService& saveLoad,
                                                 const Engine::IClock& clock)
    : _progress(progress), _saveLoad(saveLoad), _clock(clock) {}

void ResourcesStorageService::InitOnProgressLoaded() {
    auto& record = _progress.GetProgress<Data::ProgressResources>();
    // A damaged save must not show or carry a negative balance.
    for (auto [name, value] :
         {std::pair<const char*, int*>{"Energy", &record.Energy}, {"Bullets", &record.Bullets}, {"Crystals", &record.Crystals}}) {
        if (*value < 0) {
            Engine::Log::Warning(std::string("saved balance ") + name + " was " + std::to_string(*value) + "; set to 0");
            *value = 0;
        }
    }
    // The views hold a reference to the record, so a repeated call drops the old ones and binds
    // new ones to the record just fetched.
    _allResources.clear();
    _allResources[typeid(EnergyProgress)] = std::make_unique<EnergyProgress>(record, _clock);
    _allResources[typeid(BulletsProgress)] = std::make_unique<BulletsProgress>(record);
    _allResources[typeid(CrystalsProgress)] = std::make_unique<CrystalsProgress>(record);
}

ResourceProgress& ResourcesStorageService::View(std::type_index type) const {
    auto found = _allResources.find(type);
    if (found == _allResources.end()) throw std::out_of_range("resource view");
    return *found->second;
}

void ResourcesStorageService::AddValueOf(std::type_index type, int amount) {
    ResourceProgress& view = View(type);
    // Summed as long long because an int sum could overflow. A balance of 3 with an amount of -5
    // gives -2 and throws before the record, the save or Changed is touched.
    if (static_cast<long long>(view.Value()) + amount < 0) throw std::range_error("amount");
    view.AddValue(amount);
    _saveLoad.Save<Data::ProgressResources>();
    Changed.Invoke();
}

void ResourcesStorageService::SetLastTimeEnergyIsOut(std::int64_t time) {
    GetResource<EnergyProgress>().SetLastTimeEnergyOut(time);
    _saveLoad.Save<Data::ProgressResources>();
    Changed.Invoke();
}

} // namespace Services
