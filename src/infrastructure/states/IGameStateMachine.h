/*
 * Keeps one instance of each state, found by its type, and switches between them. A switch exits
 * the active state, makes the new one active and then calls its Enter, with or without a payload.
 * A state may enter the next from inside its own Enter; its Exit then runs before that Enter has
 * returned.
 */
#pragma once

#include "infrastructure/registry/IDisposable.h"
#include "infrastructure/registry/IService.h"
#include "infrastructure/states/IState.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace Infrastructure {

// Runs states one after another; entering a state exits the active one first.
class IGameStateMachine : public IService, public IDisposable {
public:
    template <typename TState>
    void Enter() {
        ChangeState<TState>().Enter();
    }

    template <typename TState, typename TPayload>
    void Enter(TPayload payload) {
        ChangeState<TState>().Enter(std::move(payload));
    }

    IExitableState* CurrentState() const { return _activeState; }

    // Gives null for a type that was never added. The type must be the one passed to AddState,
    // since a base class is a different key.
    template <typename TState>
    TState* GetState() const {
        auto it = _states.find(std::type_index(typeid(TState)));
        return it == _states.end() ? nullptr : static_cast<TState*>(it->second.get());
    }

protected:
    // The machine takes ownership. Adding the same type again replaces the earlier state and
    // destroys it.
    template <typename TState>
    void AddState(std::unique_ptr<TState> state) {
        _states[std::type_index(typeid(TState))] = std::move(state);
    }

private:
    template <typename TState>
    TState& ChangeState() {
        if (_activeState) _activeState->Exit();
        auto it = _states.find(std::type_index(typeid(TState)));
        if (it == _states.end()) throw std::out_of_range("state");
        _activeState = it->second.get();
        // The cast needs no check, because AddState stored the object under exactly this type.
        return static_cast<TState&>(*_activeState);
    }

    std::map<std::type_index, std::unique_ptr<IExitableState>> _states;
    // Points into _states and owns nothing; null until the first state is entered.
    IExitableState* _activeState = nullptr;
};

} // namespace Infrastructure
