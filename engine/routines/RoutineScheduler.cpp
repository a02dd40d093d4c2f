/*
 * Advances coroutines over many frames. An entry owns its root coroutine and, through the child
 * handles in the promises, the routines nested in it. Start and Tick both move an entry on through
 * Step, which resumes the innermost routine. A routine may stop itself or others while it runs, so
 * stopping just marks an entry, and Compact destroys marked entries once _ticking is back at zero.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/app/ActionGuard.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries) DestroyChain(entry->root);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner, std::weak_ptr<void> ownerLife) {
    if (!routine.Valid()) return 0;
    // Entries live on the heap, so the raw pointer stays valid when the routine starts others and
    // the vector grows.
    auto entry = std::make_unique<Entry>(Entry{_nextId++, routine.Release(), owner, std::move(ownerLife)});
    Entry* raw = entry.get();
    _entries.push_back(std::move(entry));
    // A count and not a flag, because a running routine can call Start again inside Start or Tick.
    ++_ticking;
    bool finished = false;
    try {
        finished = Step(*raw, true);
    } catch (...) {
        --_ticking;
        // A routine that throws in its first run is removed here, and the caller of Start gets the
        // exception.
        raw->stopped = true;
        Compact();
        throw;
    }
    --_ticking;
    RoutineHandle id = raw->id;
    if (finished) raw->stopped = true;
    Compact();
    // Zero cannot be confused with a real handle, since ids start at 1.
    return finished ? 0 : id;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : _entries)
        if (entry->id == handle) entry->stopped = true;
    Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& entry : _entries)
        if (entry->owner == owner) entry->stopped = true;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [handle](const auto& entry) { return entry->id == handle && !entry->stopped; });
}

void RoutineScheduler::Tick(ActionGuard* guard) {
    ++_ticking;
    // Routines started during this pass wait for the next one.
    std::size_t count = _entries.size();
    try {
        for (std::size_t i = 0; i < count; ++i) {
            // Indices below count stay valid during the pass: new entries go to the end, and
            // Compact removes nothing while _ticking is above zero.
            Entry& entry = *_entries[i];
            if (entry.stopped) continue;
            // The owner's life has ended, so the routine is dropped without being resumed.
            if (entry.ownerLife.expired()) {
                entry.stopped = true;
                continue;
            }
            if (!guard) {
                if (Step(entry, false)) entry.stopped = true;
                continue;
            }
            bool ran = guard->Run(
                [&entry] { return entry.owner ? ActionGuard::Describe("a routine", *entry.owner) : std::string("a routine"); },
                [&] {
                    if (Step(entry, false)) entry.stopped = true;
                });
            // A routine that threw has ended.
            if (!ran) entry.stopped = true;
        }
    } catch (...) {
        --_ticking;
        Compact();
        throw;
    }
    --_ticking;
    Compact();
}

bool RoutineScheduler::WaitOver(const Routine::promise_type& promise) {
    using Kind = Routine::WaitKind;
    switch (promise.waitKind) {
    case Kind::None: return true;
    // The tolerance absorbs rounding in summed frame times: 0.4999999999 passes for a deadline of
    // 0.5.
    case Kind::GameTime: return Time::TimeSinceStart() >= promise.waitUntilTime - 1e-9;
    case Kind::RealTime: return Time::RealtimeSinceStartup() >= promise.waitUntilTime - 1e-9;
    case Kind::Condition: return promise.condition && promise.condition();
    case Kind::Frame: return Time::FrameCount() >= promise.waitFrame;
    case Kind::Child: return false;
    }
    return true;
}

bool RoutineScheduler::Step(Entry& entry, bool firstRun) {
    // Walk to the innermost running routine of the chain.
    std::vector<Routine::Handle> chain{entry.root};
    while (chain.back().promise().waitKind == Routine::WaitKind::Child && chain.back().promise().child)
        chain.push_back(chain.back().promise().child);

    // Just the innermost wait matters, as the outer routines are all waiting for their child. On
    // the first run there is no wait to check yet.
    bool mayResume = firstRun || WaitOver(chain.back().promise());
    while (mayResume) {
        Routine::Handle current = chain.back();
        // Cleared before resuming, so whatever is set afterwards comes from the next co_await.
        // Clearing the condition also releases what it captured.
        current.promise().waitKind = Routine::WaitKind::None;
        current.promise().condition = nullptr;
        current.resume();
        // The routine was stopped from inside its own run. Its frames are left for Compact to
        // destroy.
        if (entry.stopped) return true;
        // An exception from a nested routine goes straight to the caller of Step, not through the
        // parent's co_await, so a try block in the parent does not see it.
        if (auto error = current.promise().exception) {
            std::rethrow_exception(error);
        }
        if (!current.done()) {
            // A nested routine starts at once and runs up to its first wait.
            if (current.promise().waitKind == Routine::WaitKind::Child) {
                chain.push_back(current.promise().child);
                mayResume = true;
                continue;
            }
            return false;
        }
        // Finished: hand control back to the routine that waited for it.
        if (chain.size() == 1) return true;
        // The finished child is suspended at its end, so its frame has to be destroyed by hand.
        // The parent then goes on in this same pass, without waiting a frame.
        chain.pop_back();
        Routine::Handle parent = chain.back();
        parent.promise().child.destroy();
        parent.promise().child = {};
        parent.promise().waitKind = Routine::WaitKind::None;
        mayResume = true;
    }
    return false;
}

void RoutineScheduler::DestroyChain(Routine::Handle root) {
    if (!root) return;
    // Destroying a parent's frame does not free the child, as the promise holds a plain handle.
    // The chain is therefore destroyed from the innermost routine outwards.
    if (auto child = root.promise().child) {
        root.promise().child = {};
        DestroyChain(child);
    }
    root.destroy();
}

void RoutineScheduler::Compact() {
    // A nested call leaves the work to the outermost Start or Tick, whose frames may still be
    // running.
    if (_ticking > 0) return;
    auto it = std::remove_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        if (!entry->stopped) return false;
        DestroyChain(entry->root);
        return true;
    });
    _entries.erase(it, _entries.end());
}

} // namespace Engine
