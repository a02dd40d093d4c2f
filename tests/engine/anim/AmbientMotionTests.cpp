/*
 * Checks how looping motion comes to rest when no player input arrives for a while, and how it
 * goes on after the next input. The first test drives a whole Application on a headless backend,
 * so its frames supply the time. The others make a bare EngineContext and a World, tell the
 * context's Ambient() about input and time through Rest and Wake, and then advance an Animator or
 * the tweens by hand. The context has to exist before the World, and the order of the Rest, Wake
 * and advance calls is what each test is about.
 */
#include "engine/anim/AmbientMotion.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Input at time 0 and a clock that then stands exactly at the limit: reaching the limit is enough
// to rest. Both calls take points in time, not durations.
void Rest(EngineContext& context) {
    context.Ambient().NoteInput(0);
    context.Ambient().Advance(AmbientMotion::DefaultRestAfter);
}

// The input lies one second after the time Rest advanced to, so it counts as newer than the rest.
void Wake(EngineContext& context) { context.Ambient().NoteInput(AmbientMotion::DefaultRestAfter + 1); }

// A sway of one second: x = 10 sin(2 pi t), so the start and the end of a pass are both 0.
std::shared_ptr<AnimatorController> SwayController(bool rests) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip sway;
    sway.loop = true;
    // The pose gets normalised time. A quarter of a pass gives 10 sin(pi/2) = 10, which the tests
    // use as the easily seen peak.
    sway.pose = [](GameObject& o, float t) { o.GetTransform().SetLocalPosition({10 * std::sin(t * 6.2831853f), 0}); };
    sway.events = {{0.5f, "half"}};
    sway.rests = rests;
    controller->AddState("Sway", sway);
    AnimationClip hop;
    // Half a second long, so 0.25 s in is t = 0.5 and a height of 20 * 0.5 = 10.
    hop.length = 0.5f;
    hop.pose = [](GameObject& o, float t) { o.GetTransform().SetLocalPosition({0, 20 * t}); };
    controller->AddState("Hop", hop);
    controller->SetDefaultState("Sway");
    controller->AddTrigger("Hop", AnimatorController::AnyState, "Hop");
    controller->SetNextState("Hop", "Sway");
    return controller;
}

} // namespace

TEST(AmbientMotion, RestsAfterSecondsWithoutThePlayerAndWakesOnTheirNextTouch) {
    MemoryKeyValueStore store;
    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& headless = *owned;
    Application app(std::move(owned), &store);
    AmbientMotion& ambient = app.Context().Ambient();
    // Run takes the total number of frames since the start, not a number to add. At 60 frames a
    // second the two calls stop two frames before the limit and two after it, so rounding in the
    // summed time cannot decide the result.
    app.Run(static_cast<long long>(AmbientMotion::DefaultRestAfter * 60) - 2);
    EXPECT_FALSE(ambient.IsResting());
    app.Run(static_cast<long long>(AmbientMotion::DefaultRestAfter * 60) + 2);
    EXPECT_TRUE(ambient.IsResting());

    // What the system does to the window is not the player.
    headless.Inject({InputEvent::Type::Resized, {}});
    headless.Inject({InputEvent::Type::FocusLost, {}});
    app.Step();
    EXPECT_TRUE(ambient.IsResting());

    // Gaining the focus counts as the player's doing, although losing it above did not.
    for (InputEvent::Type touch : {InputEvent::Type::PointerMove, InputEvent::Type::PointerDown, InputEvent::Type::Back,
                                   InputEvent::Type::Scroll, InputEvent::Type::FocusGained}) {
        // Each round first idles past the limit again, because the touch of the round before woke
        // the motion.
        app.Run(app.FramesRun() + static_cast<long long>(AmbientMotion::DefaultRestAfter * 60) + 1);
        ASSERT_TRUE(ambient.IsResting());
        headless.Inject({touch, {10, 10}});
        app.Step();
        EXPECT_FALSE(ambient.IsResting()) << InputEvent::TypeName(touch);
        // The press is ended here so that the later rounds do not start with a pointer still held.
        if (touch == InputEvent::Type::PointerDown) {
            headless.Inject({InputEvent::Type::PointerUp, {10, 10}});
            app.Step();
        }
    }

    ambient.SetRestAfter(0);
    // Twice the default limit in frames, which would be long enough to rest if zero were taken as
    // a limit.
    app.Run(app.FramesRun() + static_cast<long long>(AmbientMotion::DefaultRestAfter * 120));
    EXPECT_FALSE(ambient.IsResting()) << "a rest time of zero never rests";
}

TEST(AmbientMotion, ALoopPlaysToTheEndOfItsPassHoldsItsStartPoseAndPlaysOnFromThere) {
    EngineContext context;
    World world;
    GameObject& zombie = GameObject::Create("zombie");
    Animator& animator = zombie.AddComponent<Animator>();
    std::vector<std::string> events;
    animator.AnimationEventRaised.Add([&](const std::string& name) { events.push_back(name); });
    animator.SetController(SwayController(true));
    // One whole pass and a quarter: x = 10 sin(2 pi * 1.25) = 10, and "half" has been raised once.
    animator.Advance(1.25f);
    EXPECT_NEAR(zombie.GetTransform().LocalPosition().x, 10, 1e-3);

    Rest(context);
    animator.Advance(0.25f); // 1.5: still inside the pass, so it goes on
    EXPECT_NEAR(zombie.GetTransform().LocalPosition().x, 0, 1e-3);
    EXPECT_EQ(events.size(), 2u) << "the pass's events still come";
    animator.Advance(0.4f); // would be 1.9
    EXPECT_NEAR(animator.NormalizedTime(), 1.9f, 1e-4);
    // 1.9 + 0.4 would be 2.3; the time is cut back to the end of the pass.
    animator.Advance(0.4f); // the pass ends at 2: held there
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.0f);
    // Compared without a tolerance on purpose: sin of the float nearest 2 pi is not quite 0, while
    // the pose at t = 0 gives exactly 0.
    EXPECT_EQ(zombie.GetTransform().LocalPosition().x, 0.0f) << "the start pose exactly, not the end's rounding";
    // Three more seconds would raise "half" three more times if the loop were still running.
    for (int i = 0; i < 10; ++i) animator.Advance(0.3f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.0f);
    EXPECT_EQ(events.size(), 2u);

    // A one-off state still plays to its end, and the loop it returns to holds at once.
    animator.SetTrigger("Hop");
    animator.Advance(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Hop");
    EXPECT_NEAR(zombie.GetTransform().LocalPosition().y, 10, 1e-3);
    // 0.25 + 0.3 s is past the hop's 0.5 s, so its next state takes over. The context is still
    // resting, so Sway stays at time 0 through the next advance as well.
    animator.Advance(0.3f);
    EXPECT_EQ(animator.CurrentState(), "Sway");
    animator.Advance(0.3f);
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);

    Wake(context);
    // The same time that Wake noted, so no idle time has built up and the loop may run.
    context.Ambient().Advance(AmbientMotion::DefaultRestAfter + 1);
    animator.Advance(0.25f);
    EXPECT_NEAR(zombie.GetTransform().LocalPosition().x, 10, 1e-3) << "plays on from where it rested";
}

TEST(AmbientMotion, ALoopThatDoesNotRestKeepsRaisingItsEvents) {
    EngineContext context;
    World world;
    GameObject& counter = GameObject::Create("counter");
    Animator& animator = counter.AddComponent<Animator>();
    int halves = 0;
    animator.AnimationEventRaised.Add([&](const std::string&) { ++halves; });
    animator.SetController(SwayController(false));
    Rest(context);
    // Eight half seconds are four passes, each raising "half" once, even though the context is at
    // rest.
    for (int i = 0; i < 8; ++i) animator.Advance(0.5f);
    EXPECT_EQ(halves, 4);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 4.0f);
}

TEST(AmbientMotion, AnAmbientEndlessTweenWaitsAtTheEndOfItsPassOthersPlayOn) {
    EngineContext context;
    World world;
    GameObject& hand = GameObject::Create("hand");
    GameObject& spinner = GameObject::Create("spinner");
    // Both tweens are the same endless linear move of 100 a second; the ambient mark is the one
    // difference, so the spinner shows where the hand would be.
    Tweens::Move(hand.GetTransform(), {100, 0}, 1)->SetEase(Ease::Linear).SetLoops(-1).SetAmbient(true);
    Tweens::Move(spinner.GetTransform(), {100, 0}, 1)->SetEase(Ease::Linear).SetLoops(-1);
    auto step = [&](double seconds) { context.GetTweens().Update(seconds, seconds); };
    step(0.5);
    Rest(context);
    // 0.5 + 0.25 = 0.75 of the pass: the rest has begun, but the hand finishes its pass first.
    step(0.25);
    EXPECT_NEAR(hand.GetTransform().Position().x, 75, 1e-3);
    step(0.5); // the pass ends at 1: it starts over and waits
    EXPECT_NEAR(hand.GetTransform().Position().x, 0, 1e-3);
    EXPECT_NEAR(spinner.GetTransform().Position().x, 25, 1e-3);
    // 1.5 s more takes the spinner from 1.25 to 2.75 passes, so to 75, while the hand stays at its
    // start.
    for (int i = 0; i < 5; ++i) step(0.3);
    EXPECT_NEAR(hand.GetTransform().Position().x, 0, 1e-3);
    EXPECT_NEAR(spinner.GetTransform().Position().x, 75, 1e-3);

    Wake(context);
    // Half a pass from the start gives 50: the time spent waiting is not caught up.
    step(0.5);
    EXPECT_NEAR(hand.GetTransform().Position().x, 50, 1e-3);
}
