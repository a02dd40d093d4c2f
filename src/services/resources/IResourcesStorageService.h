#pragma once

#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"
#include "services/resources/ResourceProgress.h"

#include <cstdint>
#include <type_traits>
#include <typeindex>

namespace Services {

class EnergyProgress;

// The only way to read or change energy, bullets and crystals. A change that would make
// a balance negative is refused with std::range_error("amount") and writes nothing.
class IResourcesStorageService : public Infrastructure::IService {
public:
    // Raised after every successful change, once it is written.
    Engine::Event<> Changed;

    template <typename T>
    int Value() const {
        static_assert(std::is_base_of_v<ResourceProgress, T>);
        return View(std::type_index(typeid(T))).Value();
    }

    template <typename T>
    void AddValue(int amount) {
        static_assert(std::is_base_of_v<ResourceProgress, T>);
        AddValueOf(std::type_index(typeid(T)), amount);
    }

    template <typename T>
    T& GetResource() const {
        static_assert(std::is_base_of_v<ResourceProgress, T>);
        return static_cast<T&>(View(std::type_index(typeid(T))));
    }

    // Builds the views over the loaded record; once, right after it is loaded.
    virtual void InitOnProgressLoaded() = 0;
    virtual void SetLastTimeEnergyIsOut(std::int64_t time) = 0;

protected:
    // Throws std::out_of_range for a type that is not one of the three views.
    virtual ResourceProgress& View(std::type_index type) const = 0;
    virtual void AddValueOf(std::type_index type, int amount) = 0;
};

} // namespace Services
