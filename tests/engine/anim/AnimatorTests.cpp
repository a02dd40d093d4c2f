/*
 * Checks the Animator's state machine: a controller holds states with a clip each, triggers that
 * lead from one state to another, and a next state for clips that end. Setting a trigger changes
 * nothing until the following Advance, which picks the state, moves the normalised time, poses the
 * object and raises the events it passed. Events are observed in two ways, through a receiver
 * component on the same object and through the animator's own AnimationEventRaised.
 */
#include "engine/anim/Animator.h"
#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {
// Sits on the animated object and is found there by the animator; the test does not register it
// anywhere.
struct Receiver : Component, IAnimationEventReceiver {
    std::vector<std::string> names;
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
};

// Idle loops a bob of 1 s; Hit (0.5 s) scales up and returns to idle; Die (2 s) stays.
std::shared_ptr<AnimatorController> ZombieController() {
    auto controller = std::make_shared<AnimatorController>();
    // After the first string the braces give the length in seconds, whether it loops, the pose and
    // the events. Pose and event times are shares of the length, not seconds.
    controller->AddState("Idle", {"",
                                  1,
                                  true,
                                  [](GameObject& o, float t) {
                                      o.GetTransform().SetLocalPosition({0, t * 10});
                                  },
                                  {{0.5f, "step"}}});
    // The event at 1.0 lies on the very end of the clip, so it has to be raised before the state
    // gives way to Idle.
    controller->AddState("Hit", {"",
                                 0.5f,
                                 false,
                                 [](GameObject& o, float t) {
                                     o.GetTransform().SetLocalScale({1 + t, 1 + t});
                                 },
                                 {{1.0f, "hit_done"}}});
    controller->AddState(
        "Die", {"", 2, false, [](GameObject& o, float t) { o.GetTransform().SetLocalRotation(90 * t); }, {{0.25f, "burn"}}});
    controller->SetDefaultState("Idle");
    // Hit can start from Idle alone, while Die below can start from any state. The difference is
    // what leaves Hit waiting once Die has begun.
    controller->AddTrigger("Hit", "Idle", "Hit");
    controller->AddTrigger("Die", AnimatorController::AnyState, "Die");
    controller->SetNextState("Hit", "Idle");
    return controller;
}
} // namespace

TEST(Animator, StatesPoseByNormalisedTimeAndTriggersMoveBetweenThem) {
    EngineContext context;
    World world;
    GameObject& zombie = GameObject::Create("zombie");
    Receiver& receiver = zombie.AddComponent<Receiver>();
    Animator& animator = zombie.AddComponent<Animator>();
    animator.SetController(ZombieController());
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.Advance(0.25f);
    EXPECT_NEAR(zombie.GetTransform().LocalPosition().y, 2.5f, 1e-4);
    // The normalised time keeps the count of passes: it reads 1.25 here, not 0.25.
    animator.Advance(1.0f); // passes 0.5 once, now at 1.25
    EXPECT_EQ(receiver.names, (std::vector<std::string>{"step"}));
    EXPECT_NEAR(animator.NormalizedTime(), 1.25f, 1e-4);

    // Die is set first and Hit second.
    animator.SetTrigger("Die");
    animator.SetTrigger("Hit");
    // A step of no time is enough for triggers to be acted on.
    animator.Advance(0); // from Idle both lead somewhere: the set's order decides; Die wins alphabetically
    EXPECT_EQ(animator.CurrentState(), "Die");
    EXPECT_TRUE(animator.HasTrigger("Hit")) << "Hit leads nowhere from Die and waits";
    // One second of Die's two is t = 0.5: 90 * 0.5 = 45 degrees, and the event at 0.25 has been
    // passed.
    animator.Advance(1.0f);
    EXPECT_NEAR(zombie.GetTransform().LocalRotation(), 45, 1e-3);
    EXPECT_EQ(receiver.names.back(), "burn");
    // 0.5 + 5 / 2 would be 3.0; the pose is held at t = 1, so at 90 degrees.
    animator.Advance(5);
    EXPECT_EQ(animator.CurrentState(), "Die") << "a state with no next state stays at its end";
    EXPECT_NEAR(zombie.GetTransform().LocalRotation(), 90, 1e-3);
}

TEST(Animator, PlayFromANormalisedTimeSpeedAndReturnToTheNextState) {
    EngineContext context;
    World world;
    GameObject& zombie = GameObject::Create("zombie");
    Animator& animator = zombie.AddComponent<Animator>();
    std::vector<std::string> events;
    animator.AnimationEventRaised.Add([&](const std::string& name) { events.push_back(name); });
    animator.SetController(ZombieController());

    // Starts halfway, so the scale is 1 + 0.5 without waiting for an Advance.
    animator.Play("Hit", 0.5f);
    EXPECT_NEAR(zombie.GetTransform().LocalScale().x, 1.5f, 1e-4) << "shown at once";
    animator.Speed = 2;
    animator.Advance(0.1f); // 0.1 s * 2 / 0.5 s = 0.4 more
    EXPECT_NEAR(animator.NormalizedTime(), 0.9f, 1e-4);
    // 0.9 + 0.4 = 1.3 passes the end: "hit_done" is raised and Idle begins at 0. The 0.3 left over
    // is not carried into Idle.
    animator.Advance(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"hit_done"}));
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_NEAR(animator.NormalizedTime(), 0, 1e-4);
    // A state name the controller does not have is an error, not a request that is ignored.
    EXPECT_THROW(animator.Play("Walk"), std::out_of_range);
}
