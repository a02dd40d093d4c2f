#pragma once

#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"

#include "engine/events/Event.h"

namespace Services {

// Base of the services that own one record type.
template <Data::ProgressRecord T>
class StorageService {
public:
    virtual ~StorageService() = default;

    T& Progress() const { return _progressService.template GetProgress<T>(); }

    // Writes the record, then tells the listeners.
    void Save() {
        _saveLoadService.template Save<T>();
        ChangedAndSaved.Invoke();
    }

    Engine::Event<> ChangedAndSaved;

    StorageService(ISavedLoadService& saveLoadService, IPersistantProgressService& progressService)
        : _saveLoadService(saveLoadService), _progressService(progressService) {}

private:
    ISavedLoadService& _saveLoadService;
    IPersistantProgressService& _progressService;
};

} // namespace Services
