/*
 * Turns a co_await into wait fields on the routine's promise, which RoutineScheduler reads to
 * decide when to resume. The returned awaiter just suspends.
 */
#include "engine/routines/Routine.h"

#include "engine/time/Time.h"

namespace Engine {

using Promise = Routine::promise_type;

Promise::Awaiter Promise::await_transform(WaitForSeconds wait) {
    waitKind = WaitKind::GameTime;
    // Stored as a deadline: waiting 0.5 from time 2.0 gives 2.5.
    waitUntilTime = Time::TimeSinceStart() + wait.seconds;
    return {};
}

Promise::Awaiter Promise::await_transform(WaitForSecondsRealtime wait) {
    waitKind = WaitKind::RealTime;
    waitUntilTime = Time::RealtimeSinceStartup() + wait.seconds;
    return {};
}

Promise::Awaiter Promise::await_transform(WaitUntil wait) {
    waitKind = WaitKind::Condition;
    condition = std::move(wait.condition);
    return {};
}

Promise::Awaiter Promise::await_transform(NextFrame) {
    waitKind = WaitKind::Frame;
    waitFrame = Time::FrameCount() + 1;
    return {};
}

Promise::Awaiter Promise::await_transform(Routine&& nested) {
    waitKind = WaitKind::Child;
    // Release takes the frame away from the temporary Routine, whose destructor would otherwise
    // destroy it before it ran.
    child = nested.Release();
    return {};
}

// The step is taken by value and so lives in the coroutine frame across suspensions.
Routine Routine::EveryFrameUntil(std::function<bool()> step) {
    while (!step()) co_await NextFrame{};
}

} // namespace Engine
