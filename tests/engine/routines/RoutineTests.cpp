/*
 * Checks at which frame a coroutine owned by a component starts, waits, resumes and ends. The
 * routines report through logs and flags passed by reference, while Frames moves the clock and the
 * world on by fixed steps, so a wait in seconds turns into a known number of frames. A log or flag
 * has to live as long as a routine may still write to it.
 */
#include "engine/app/EngineContext.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Adds nothing to Component; routines are started on a component, and this is the plainest one to
// own them.
struct Host : Component {};

// Steps the world like the application does, one 1/60 s frame at a time, in a context of its own.
struct Frames {
    EngineContext context;
    World world;
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the step, so routines resumed in it see the new frame's time.
            // The second argument is the real clock's new reading, carried on from the last one.
            Time::Advance(1.0 / 60.0, Time::RealtimeSinceStartup() + 1.0 / 60.0);
            world.Step();
        }
    }
};

Routine Sequence(std::vector<std::string>& log) {
    // Stands before the first co_await, so it is in the log by the time StartRoutine returns.
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("next frame");
    co_await WaitForSeconds{0.5};
    log.push_back("half second");
}

// Routines take their state as parameters: a capturing lambda coroutine would
// read its captures through the closure, which is gone after the call.
Routine SetAfter(double seconds, bool& flag) {
    co_await WaitForSeconds{seconds};
    flag = true;
}

Routine SetAfterRealtime(double seconds, bool& flag) {
    co_await WaitForSecondsRealtime{seconds};
    flag = true;
}

Routine SetAtOnce(bool& flag) {
    flag = true;
    // This keyword is what makes the function a coroutine, as it has nothing to wait for.
    co_return;
}

Routine SetNextFrame(bool& flag) {
    co_await NextFrame{};
    flag = true;
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner begins");
    co_await WaitForSeconds{0.1};
    log.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& log) {
    // Inner runs up to its own wait straight away, so starting Outer already logs "inner begins".
    // Outer stays suspended here until Inner has ended.
    co_await Inner(log);
    log.push_back("outer goes on");
}

} // namespace

TEST(Routine, RunsToFirstWaitAtOnceThenResumesOnTime) {
    Frames frames;
    std::vector<std::string> log;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    host.StartRoutine(Sequence(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    frames.Run(1);
    EXPECT_EQ(log.size(), 2u);
    // The half second begins only in frame 1, when NextFrame is over. 29 more frames make 29/60 =
    // 0.483 s; the thirtieth reaches 0.5 s.
    frames.Run(29);
    EXPECT_EQ(log.size(), 2u) << "0.5 s are not over after 29 frames";
    frames.Run(1);
    EXPECT_EQ(log.back(), "half second");
    // A routine that has run to its end is taken off the list.
    EXPECT_EQ(frames.world.Routines().Count(), 0u);
}

TEST(Routine, WaitUntilChecksOncePerFrame) {
    Frames frames;
    bool ready = false;
    int checks = 0;
    bool done = false;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    host.StartRoutine([](bool& isReady, int& checkCount, bool& finished) -> Routine {
        // Capturing by reference is sound here: the names are the coroutine's parameters, which
        // live in its frame across the wait.
        co_await WaitUntil{[&] {
            ++checkCount;
            return isReady;
        }};
        finished = true;
    }(ready, checks, done));
    frames.Run(3);
    // One check for each frame; starting the routine made none of its own.
    EXPECT_EQ(checks, 3);
    ready = true;
    frames.Run(1);
    EXPECT_TRUE(done);
}

TEST(Routine, EndsForGoodWithItsOwner) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*end)(GameObject&);
    };
    const Case cases[] = {
        {"deactivated and activated again",
         [](GameObject& o) {
             // Off and on again with no frame between. A test for activity made only in the next
             // step would find the object active and let the routine go on.
             o.SetActive(false);
             o.SetActive(true);
         }},
        {"destroyed", [](GameObject& o) { GameObject::Destroy(&o); }},
        {"parent destroyed", [](GameObject& o) { GameObject::DestroyImmediate(o.Parent()); }},
    };
    for (const Case& c : cases) {
        Frames frames;
        bool fired = false;
        GameObject& parent = GameObject::Create("parent");
        GameObject& object = GameObject::Create("object", &parent);
        Host& host = object.AddComponent<Host>();
        host.StartRoutine(SetAfter(0.1, fired));
        // The object and its host may be gone after this call, so the lines below look only at the
        // flag and the world.
        c.end(object);
        // 20 frames are 0.33 s, well past the 0.1 s wait, so a routine that had survived would
        // have fired.
        frames.Run(20);
        EXPECT_FALSE(fired) << c.name;
        EXPECT_EQ(frames.world.Routines().Count(), 0u) << c.name;
    }
}

TEST(Routine, NestedRoutineRunsToEndBeforeItsParentGoesOn) {
    Frames frames;
    std::vector<std::string> log;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    host.StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins"}));
    // 10 frames are 0.167 s, enough for the inner wait of 0.1 s; the outer routine adds no wait of
    // its own.
    frames.Run(10);
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner ends", "outer goes on"}));
}

TEST(Routine, StoppedByHandleAndRefusedOnInactiveObjects) {
    Frames frames;
    bool fired = false;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    RoutineHandle handle = host.StartRoutine(SetNextFrame(fired));
    EXPECT_TRUE(frames.world.Routines().IsRunning(handle));
    host.StopRoutine(handle);
    frames.Run(2);
    EXPECT_FALSE(fired);

    host.GetGameObject().SetActive(false);
    // 0 is the handle of a refused start. SetAtOnce has no wait, so a flag still false shows that
    // its body never began.
    EXPECT_EQ(host.StartRoutine(SetAtOnce(fired)), 0u);
    EXPECT_FALSE(fired);
}

TEST(Routine, GameTimeFollowsTimeScaleButRealtimeWaitsDoNot) {
    Frames frames;
    bool gameDone = false, realDone = false;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    // Game time now stands still while Frames keeps moving the real clock by 1/60 s a frame.
    Time::SetTimeScale(0);
    host.StartRoutine(SetAfter(0.1, gameDone));
    host.StartRoutine(SetAfterRealtime(0.1, realDone));
    frames.Run(10);
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
}

TEST(Routine, ConditionsOwningCapturedStateReleaseItExactlyOnce) {
    Frames frames;
    auto flag = std::make_shared<bool>(false);
    // Watches the flag without counting as an owner.
    std::weak_ptr<bool> watch = flag;
    bool done = false;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    host.StartRoutine([](std::shared_ptr<bool> ready, bool& finished) -> Routine {
        // The condition holds a copy of the pointer besides the one in the coroutine's parameter.
        co_await WaitUntil{[ready] { return *ready; }};
        finished = true;
    }(flag, done));
    frames.Run(2);
    EXPECT_GE(flag.use_count(), 2) << "the routine still holds the condition's copy";
    *flag = true;
    frames.Run(1);
    EXPECT_TRUE(done);
    // Only the test's own pointer is left: the parameter and the condition's copy were both
    // released when the routine ended.
    EXPECT_EQ(flag.use_count(), 1);
    flag.reset();
    EXPECT_TRUE(watch.expired());
}
