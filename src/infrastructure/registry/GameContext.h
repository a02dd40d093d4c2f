#pragma once

#include "infrastructure/registry/AllServices.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Infrastructure {

// Everything one run of the game keeps outside its scene objects: the service registry
// and the run-wide state of the floors above it (each floor keeps its own in a type of
// its own, see State). GameSession owns one; a test that builds parts of the game
// without a session makes its own, so nothing carries over from one run to the next.
// The context made last and still alive is the current one; it outlives every scene
// object of its run.
class GameContext {
public:
    GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    ~GameContext();

    // Throws std::logic_error when no context is alive.
    static GameContext& Current();

    AllServices& Services() { return _services; }
    const AllServices& Services() const { return _services; }

    // Set once the start-up has entered the game scene (GameSession::RunUntilEnteredGameScene).
    bool EnteredGameScene() const { return _enteredGameScene; }
    void SetEnteredGameScene() { _enteredGameScene = true; }

    // The run's one T: made on first use, from this context when T is constructible from
    // it and by default otherwise, and destroyed with the context, newest first.
    template <typename T>
    T& State() {
        auto found = _stateByType.find(std::type_index(typeid(T)));
        if (found != _stateByType.end()) return *static_cast<T*>(found->second);
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, GameContext&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        T* state = made.get();
        _stateByType.emplace(std::type_index(typeid(T)), state);
        _state.emplace_back(std::type_index(typeid(T)), std::move(made));
        return *state;
    }

private:
    AllServices _services;
    bool _enteredGameScene = false;
    // Each entry holds a T* stored as void*; it is cast back to the same type.
    std::unordered_map<std::type_index, void*> _stateByType;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _state;
};

} // namespace Infrastructure
