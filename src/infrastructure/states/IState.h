/*
 * Separates leaving a state from entering it, so the machine can exit any state without knowing
 * its payload type.
 */
#pragma once

namespace Infrastructure {

struct IExitableState {
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

struct IState : IExitableState {
    virtual void Enter() = 0;
};

template <typename TPayload>
struct IPayloadedState : IExitableState {
    virtual void Enter(TPayload payload) = 0;
};

} // namespace Infrastructure
