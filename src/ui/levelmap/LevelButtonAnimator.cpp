/*
 * Defines how a level button looks in each state and plays those states by name. The shared
 * controller's clips pose the button through Show, which sets the four layers' opacities and the
 * scale together, so a state needs no clean-up after the one before it. The two change clips run
 * once and hand over to the steady look that follows. Construct has to supply the animator before
 * Play or State is called.
 */
#include "ui/levelmap/LevelButtonAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace UI {

namespace {

// A layer that is absent or has no CanvasGroup is skipped, so a button may lack some of them; the
// scale is set regardless.
void Show(Engine::GameObject& button, float locked, float current, float passed, float scale, float glow) {
    auto set = [&button](const char* name, float alpha) {
        if (Engine::GameObject* layer = button.Find(name))
            if (auto* group = layer->GetComponent<Engine::CanvasGroup>()) group->Alpha = alpha;
    };
    set("Locked", locked);
    set("Current", current);
    set("Passed", passed);
    set("Glow", glow);
    button.GetTransform().SetLocalScale({scale, scale});
}

// The pulse steps through a fixed set of poses (held three frames each at 60 frames a
// second, a pixel of the glow's size a step): each pose comes back every pass, so the
// glow and the button are drawn from pictures kept at those sizes and opacities.
constexpr float PulseSteps = 32;

// Stays within 0 to 1. Rounding t down to a 32nd holds the pose: t = 0.25 and t = 0.26 both give
// step 8, so both return 1.
float Pulse(float t) { return 0.5f + 0.5f * std::sin(std::floor(t * PulseSteps) / PulseSteps * 6.2831853f); }

} // namespace

void LevelButtonAnimator::Play(const std::string& state) { _animator->Play(state); }

const std::string& LevelButtonAnimator::State() const { return _animator->CurrentState(); }

std::shared_ptr<const Engine::AnimatorController> LevelButtonAnimator::Controller() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip locked;
        locked.pose = [](Engine::GameObject& o, float) { Show(o, 1, 0, 0, 0.8f, 0); };
        Engine::AnimationClip current;
        current.length = 1.6f;
        current.loop = true;
        // The pulse moves the scale between 1 and 1.04 and the glow between 0.55 and 1.
        current.pose = [](Engine::GameObject& o, float t) { Show(o, 0, 1, 0, 1 + 0.04f * Pulse(t), 0.55f + 0.45f * Pulse(t)); };
        Engine::AnimationClip passed;
        passed.pose = [](Engine::GameObject& o, float) { Show(o, 0, 0, 1, 0.8f, 0); };
        Engine::AnimationClip unlock;
        unlock.length = 0.6f;
        unlock.pose = [](Engine::GameObject& o, float t) {
            float pop = t < 0.6f ? 0.8f + 0.5f * t / 0.6f : 1.1f - 0.1f * (t - 0.6f) / 0.4f;
            // Locked fades out as current fades in; at t = 0 this equals the locked pose, so the
            // change starts without a jump.
            Show(o, 1 - t, t, 0, pop, t);
        };
        Engine::AnimationClip complete;
        complete.length = 0.5f;
        // Ends at scale 0.8 with the passed layer full and no glow, exactly the passed pose that
        // takes over.
        complete.pose = [](Engine::GameObject& o, float t) { Show(o, 0, 1 - t, t, 1 - 0.2f * t, 1 - t); };
        made->AddState(LockedState, locked);
        made->AddState(CurrentStaticTrigger, current);
        made->AddState(PassedStaticTrigger, passed);
        // The trigger constants serve as state names here, so Play takes them directly.
        made->AddState(UnlockTrigger, unlock);
        made->AddState(CompleteTrigger, complete);
        made->SetDefaultState(LockedState);
        // Without these links a button would not go on from a change to its steady state, and the
        // current level would not start to pulse after unlocking.
        made->SetNextState(UnlockTrigger, CurrentStaticTrigger);
        made->SetNextState(CompleteTrigger, PassedStaticTrigger);
        return made;
    }();
    return controller;
}

} // namespace UI
