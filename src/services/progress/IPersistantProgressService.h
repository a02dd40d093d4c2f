#pragma once

#include "data/progress/GameStateProgress.h"
#include "data/progress/IProgress.h"
#include "data/progress/LocalDeviceSettings.h"
#include "data/progress/ProgressLevelUp.h"
#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"
#include "infrastructure/registry/IService.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Services {

// Holds the five progress records for the whole process. Every record object lives as
// long as the service, so references to it never dangle.
class IPersistantProgressService : public Infrastructure::IService {
public:
    using ProgressMap = std::unordered_map<std::type_index, std::unique_ptr<Data::IProgress>>;

    // Set when start-up found no saved game; kept in memory only.
    virtual bool IsFirstGameLaunch() const = 0;
    virtual void SetIsFirstGameLaunch(bool value) = 0;

    virtual const ProgressMap& AllProgressesDictionary() const = 0;

    // Cannot miss: all five records exist from construction on.
    template <Data::ProgressRecord T>
    T& GetProgress() const {
        return static_cast<T&>(FindProgress(std::type_index(typeid(T))));
    }

    // Gives the held record the new values. The record object stays the same, so
    // whoever holds it sees the loaded values (and LocalDeviceSettings keeps its
    // subscribers).
    template <Data::ProgressRecord T>
    void SetProgress(T progress) {
        GetProgress<T>() = std::move(progress);
    }

protected:
    virtual Data::IProgress& FindProgress(std::type_index type) const = 0;
};

} // namespace Services
