/*
 * Builds the two animator controllers of the order cards in code: one for a single item's counter,
 * one for the combined claim view. A clip is a pose function that gets the object and a time from
 * 0 to 1, and shows, hides or scales its named children. Transition clips lead on to a resting
 * state, which holds the look until a trigger moves it. Each controller is built on first request
 * and then shared by the views that use it, so the poses keep nothing about a particular object.
 */
#include "core/tasks/views/TaskAnimations.h"

#include "core/tasks/views/SingleTaskAnimationEventHandler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Core {

namespace {

// Also the length of the combined view's entrance. TaskViewContainer waits 0.5 before it hides
// full counters, so a longer transition than that would be cut off.
constexpr float TransitionLength = 0.35f;
constexpr float ClaimLength = 0.5f;

enum class Look { Counting, Full, Complete };

// A missing child is skipped, which lets the combined claim view reuse the counter's looks
// although it has no amounts or checkmark.
void SetActive(Engine::GameObject& root, const char* name, bool active) {
    if (Engine::GameObject* child = root.Find(name)) child->SetActive(active);
}

void SetScale(Engine::GameObject& root, const char* name, float scale) {
    if (Engine::GameObject* child = root.Find(name)) child->GetTransform().SetLocalScale({scale, scale});
}

// Sets all four parts each time, so the result does not depend on what an interrupted clip left
// behind. Complete is Full with the claim button added.
void ShowLook(Engine::GameObject& object, Look look) {
    SetActive(object, TaskAnimations::LowerTextName, look == Look::Counting);
    SetActive(object, TaskAnimations::HigherTextName, look != Look::Counting);
    SetActive(object, TaskAnimations::CheckmarkName, look != Look::Counting);
    SetActive(object, TaskAnimations::CompleteButtonName, look == Look::Complete);
}

// A pop of the picture; the number changes at its middle.
Engine::AnimationClip Transition(Look before, Look after) {
    Engine::AnimationClip clip;
    clip.length = TransitionLength;
    // The scale is 1 at t = 0, 1.25 at t = 0.5 and 1 again at t = 1, so the pop joins the resting
    // look without a jump.
    clip.pose = [before, after](Engine::GameObject& object, float t) {
        ShowLook(object, t < 0.5f ? before : after);
        SetScale(object, TaskAnimations::PictureName, 1 + 0.25f * std::sin(t * 3.14159265f));
    };
    // Must stay at the same moment as the switch of looks in the pose, or the old number would
    // show in the new look.
    clip.events.push_back({0.5f, SingleTaskAnimationEventHandler::UpdateLowerTextEvent});
    return clip;
}

// A resting look; entering it brings the number up to date even after an interrupted clip.
Engine::AnimationClip Resting(Look look) {
    Engine::AnimationClip clip;
    clip.length = 1;
    clip.loop = true;
    clip.pose = [look](Engine::GameObject& object, float) {
        ShowLook(object, look);
        // A transition cut short can leave the picture larger than 1, so the resting look puts it
        // back.
        SetScale(object, TaskAnimations::PictureName, 1);
    };
    clip.events.push_back({0, SingleTaskAnimationEventHandler::UpdateLowerTextEvent});
    return clip;
}

// The claimed order's pictures shrink into the currency they pay.
Engine::AnimationClip ClaimedClip() {
    Engine::AnimationClip clip;
    clip.length = ClaimLength;
    clip.pose = [](Engine::GameObject& object, float t) {
        SetActive(object, TaskAnimations::CompleteButtonName, false);
        // Shrinks the whole object, from 1 at the start to 0 at the end, not just the picture.
        float scale = 1 - t;
        object.GetTransform().SetLocalScale({scale, scale});
    };
    return clip;
}

// State and trigger share one name, so a view plays a transition by setting the trigger of that
// name. Starting from any state lets a new count interrupt a clip that is still playing.
void AddTransition(Engine::AnimatorController& controller, const char* name, Look before, Look after, const char* rest) {
    controller.AddState(name, Transition(before, after));
    controller.AddTrigger(name, Engine::AnimatorController::AnyState, name);
    controller.SetNextState(name, rest);
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> TaskAnimations::Counter() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->AddState(Counting, Resting(Look::Counting));
        made->AddState(Full, Resting(Look::Full));
        made->AddState(Complete, Resting(Look::Complete));
        made->AddState(Claimed, ClaimedClip());
        made->SetDefaultState(Counting);

        AddTransition(*made, From0To1Of1, Look::Counting, Look::Full, Full);
        AddTransition(*made, From1To0Of1, Look::Full, Look::Counting, Counting);
        // One of two is not full yet, so both halves show the counting look; just the pop and the
        // number tell the change.
        AddTransition(*made, From0To1Of2, Look::Counting, Look::Counting, Counting);
        AddTransition(*made, From1To2Of2, Look::Counting, Look::Full, Full);
        AddTransition(*made, From1To0Of2, Look::Counting, Look::Counting, Counting);
        // The look before must match the state being left: a checkmark for Full, the claim button
        // for Complete. Otherwise the first half of the clip would flash a wrong look.
        AddTransition(*made, ChekmarkTo1, Look::Full, Look::Counting, Counting);
        AddTransition(*made, CompleteTo1, Look::Complete, Look::Counting, Counting);
        AddTransition(*made, ChekmarkTo0, Look::Full, Look::Counting, Counting);
        AddTransition(*made, CompleteTo0, Look::Complete, Look::Counting, Counting);

        made->AddTrigger(ChekmarkStatic, Engine::AnimatorController::AnyState, Full);
        // One and zero share a resting state, because the clip asks for a text update and does not
        // hold the number itself.
        made->AddTrigger(OneStatic, Engine::AnimatorController::AnyState, Counting);
        made->AddTrigger(ZeroStatic, Engine::AnimatorController::AnyState, Counting);
        // Not from a clip: a counting clip still playing ends first. From the counting
        // look too, since counts above 2 reach the target without a clip.
        made->AddTrigger(ChekmarkToComplete, Full, Complete);
        made->AddTrigger(ChekmarkToComplete, Counting, Complete);
        made->AddTrigger(CompleteStatic, Engine::AnimatorController::AnyState, Complete);
        made->AddTrigger(ObjectToCurrency, Engine::AnimatorController::AnyState, Claimed);
        return made;
    }();
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> TaskAnimations::Simulation() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip appear;
        appear.length = TransitionLength;
        appear.pose = [](Engine::GameObject& object, float t) {
            // Grows from 0.6 through 0.95 at the middle, passes 1 slightly near the end (about
            // 1.006 at t = 0.9) and settles at exactly 1.
            float scale = 0.6f + 0.4f * t + 0.15f * std::sin(t * 3.14159265f);
            object.GetTransform().SetLocalScale({scale, scale});
        };
        made->AddState("Appear", appear);
        // Entered straight from the first frame of "Appear" when shown already collected, so
        // it sets the view's own size back too.
        Engine::AnimationClip complete = Resting(Look::Complete);
        // The capture copies the resting pose before the assignment replaces it; capturing the
        // clip by reference would make the pose call itself.
        complete.pose = [rest = complete.pose](Engine::GameObject& object, float t) {
            rest(object, t);
            object.GetTransform().SetLocalScale({1, 1});
        };
        made->AddState(Complete, complete);
        made->AddState(Claimed, ClaimedClip());
        made->SetDefaultState("Appear");
        made->SetNextState("Appear", Complete);
        made->AddTrigger(AnyStateToCompleteStatic, Engine::AnimatorController::AnyState, Complete);
        made->AddTrigger(ObjectToCurrency, Engine::AnimatorController::AnyState, Claimed);
        return made;
    }();
    return controller;
}

} // namespace Core
