#pragma once

#include "infrastructure/registry/IDisposable.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Infrastructure {

// The process-wide service registry: one slot per service interface.
class AllServices {
public:
    static AllServices& Container();

    // Puts the instance into the slot of TService, replacing what was there. The registry
    // keeps the instance alive; one instance may be registered under several interfaces.
    template <typename TService, typename TImplementation>
    TImplementation& RegisterSingle(std::shared_ptr<TImplementation> implementation) {
        static_assert(std::is_base_of_v<TService, TImplementation> || std::is_same_v<TService, TImplementation>);
        TService* service = implementation.get();
        Slot<TService>() = service;
        _owned.push_back(implementation);
        _clearers.push_back([] { Slot<TService>() = nullptr; });
        if constexpr (std::is_base_of_v<IDisposable, TImplementation>) {
            _disposables.push_back(implementation.get());
        }
        return *implementation;
    }

    // The registered instance, or nullptr when the interface was never registered.
    template <typename TService>
    TService* Single() const {
        return Slot<TService>();
    }

    // Disposes in registration order; stops at the first failure. The list is kept.
    void DisposeAll();

    // Empties every slot and releases the instances (tests and a fresh start-up in tools).
    void Clear();

private:
    template <typename TService>
    static TService*& Slot() {
        static TService* serviceInstance = nullptr;
        return serviceInstance;
    }

    std::vector<std::shared_ptr<void>> _owned;
    std::vector<IDisposable*> _disposables;
    std::vector<std::function<void()>> _clearers;
};

} // namespace Infrastructure
