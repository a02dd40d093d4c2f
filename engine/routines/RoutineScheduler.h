#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class ActionGuard;
class Component;

using RoutineHandle = std::uint64_t;

// Runs the routines of every component. Each routine has an owner (a component);
// it ends, without running further, when the owner is stopped, deactivated or destroyed.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns 0 when it finished at once.
    RoutineHandle Start(Routine routine, const Component* owner, std::weak_ptr<void> ownerLife);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine whose wait is over; once per frame, after the updates. With a
    // guard, a routine that throws is logged and ends; the others still run.
    void Tick(ActionGuard* guard = nullptr);

    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        RoutineHandle id;
        Routine::Handle root;
        const Component* owner;
        std::weak_ptr<void> ownerLife;
        bool stopped = false;
    };

    // Resumes the innermost routine of the chain if its wait is over; true when the chain ended.
    bool Step(Entry& entry, bool firstRun);
    static bool WaitOver(const Routine::promise_type& promise);
    static void DestroyChain(Routine::Handle root);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    RoutineHandle _nextId = 1;
    int _ticking = 0;
};

} // namespace Engine
