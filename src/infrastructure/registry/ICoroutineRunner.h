#pragma once

#include "engine/routines/RoutineScheduler.h"

namespace Infrastructure {

// Runs routines for services that are not scene objects; they live as long as the runner.
struct ICoroutineRunner {
    virtual ~ICoroutineRunner() = default;
    virtual Engine::RoutineHandle StartCoroutine(Engine::Routine routine) = 0;
    virtual void StopCoroutine(Engine::RoutineHandle handle) = 0;
};

struct IUpdateListener {
    virtual ~IUpdateListener() = default;
    virtual void Update() = 0;
};

struct IUpdateEmitter {
    virtual ~IUpdateEmitter() = default;
    virtual void Register(IUpdateListener* listener) = 0;
    virtual void Unregister(IUpdateListener* listener) = 0;
};

} // namespace Infrastructure
