/*
 * Creates all the progress records at construction and hands them out by type, so that a lookup
 * never has to create one.
 */
#include "services/progress/PersistantProgressService.h"

#include "services/progress/NewPlayerProgressFactory.h"

#include <stdexcept>

namespace Services {

PersistantProgressService::PersistantProgressService(const IStaticDataProvider& staticData) {
    Add(std::make_unique<Data::GameStateProgress>(NewPlayerProgressFactory::GameState(staticData)));
    Add(std::make_unique<Data::ProgressResources>());
    Add(std::make_unique<Data::ProgressLevelUp>());
    Add(std::make_unique<Data::ShopProgress>());
    Add(std::make_unique<Data::LocalDeviceSettings>());
}

Data::IProgress& PersistantProgressService::FindProgress(std::type_index type) const {
    auto it = _allProgressesDictionary.find(type);
    // Reached for a record type that the constructor did not add; a new type needs an Add call
    // there.
    if (it == _allProgressesDictionary.end()) throw std::out_of_range(type.name());
    return *it->second;
}

} // namespace Services
