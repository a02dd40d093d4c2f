#pragma once

#include "infrastructure/registry/IDisposable.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Infrastructure {

// The service registry of one game session: one slot per service interface.
class AllServices {
public:
    AllServices() = default;
    AllServices(const AllServices&) = delete;
    AllServices& operator=(const AllServices&) = delete;
    ~AllServices() { Clear(); }

    // Puts the instance into the slot of TService, replacing what was there. The registry
    // keeps the instance alive; one instance may be registered under several interfaces.
    template <typename TService, typename TImplementation>
    TImplementation& RegisterSingle(std::shared_ptr<TImplementation> implementation) {
        static_assert(std::is_base_of_v<TService, TImplementation> || std::is_same_v<TService, TImplementation>);
        TService* service = implementation.get();
        _slots[std::type_index(typeid(TService))] = service;
        _owned.push_back(implementation);
        if constexpr (std::is_base_of_v<IDisposable, TImplementation>) {
            _disposables.push_back(implementation.get());
        }
        return *implementation;
    }

    // The registered instance; throws std::logic_error naming TService when the interface
    // was never registered.
    template <typename TService>
    TService& Require() const {
        if (TService* service = Single<TService>()) return *service;
        throw std::logic_error(MissingMessage(typeid(TService)));
    }

    // The registered instance, or nullptr when the interface was never registered. Only
    // for callers that also work without the service.
    template <typename TService>
    TService* Single() const {
        auto found = _slots.find(std::type_index(typeid(TService)));
        return found == _slots.end() ? nullptr : static_cast<TService*>(found->second);
    }

    // Disposes in registration order; stops at the first failure. The list is kept.
    void DisposeAll();

    // Empties every slot and releases the instances, newest first.
    void Clear();

private:
    static std::string MissingMessage(const std::type_info& type);

    // Each slot holds a TService* stored as void*; it is cast back to the same type.
    std::unordered_map<std::type_index, void*> _slots;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<IDisposable*> _disposables;
};

} // namespace Infrastructure
