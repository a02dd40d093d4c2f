/*
 * Plays one state at a time: each `Advance` first lets a trigger switch the state, then moves the
 * normalised time, raises the events passed on the way and poses the object. `Enter` is the single
 * way into a state, whether from a trigger, a finished clip, `Play` or the default. Event handlers
 * run in the middle of this and may change the state themselves, so the steps after them compare
 * the state again or read it afresh.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AmbientMotion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) throw std::invalid_argument("controller");
    _controller = std::move(controller);
    _triggers.clear();
    if (!_controller->DefaultState().empty()) Enter(_controller->DefaultState(), 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!_controller) throw std::logic_error("animator has no controller");
    Enter(state, normalizedTime);
}

void Animator::SetTrigger(const std::string& trigger) { _triggers.insert(trigger); }

void Animator::ResetTrigger(const std::string& trigger) { _triggers.erase(trigger); }

void Animator::Enter(const std::string& state, float normalizedTime) {
    // Looked up before anything changes: an unknown name throws and the current state stays as it
    // was.
    const AnimationClip& clip = _controller->State(state);
    _state = state;
    _normalizedTime = normalizedTime;
    // An event exactly at the start time belongs to this entry.
    for (const AnimationEvent& event : clip.events)
        if (event.normalizedTime == normalizedTime && normalizedTime == 0) {
            AnimationEventRaised.Invoke(event.name);
            for (auto* receiver : GetGameObject().GetComponents<IAnimationEventReceiver>())
                receiver->OnAnimationEvent(event.name);
        }
    Pose();
}

void Animator::Start() {
    // Skipped when a state was already entered, so the clip does not start over.
    if (_controller && _state.empty() && !_controller->DefaultState().empty()) Enter(_controller->DefaultState(), 0);
}

void Animator::Update() { Advance(Time::DeltaTime()); }

void Animator::ConsumeTriggers() {
    for (auto it = _triggers.begin(); it != _triggers.end(); ++it) {
        // Triggers are tried in name order and one at most is used per call; those without a
        // transition from this state stay set.
        if (auto target = _controller->TriggerTarget(*it, _state)) {
            // Erased before entering, so a handler that sets the same trigger again during `Enter`
            // keeps it.
            _triggers.erase(it);
            Enter(*target, 0);
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    if (!_controller || _state.empty()) return;
    ConsumeTriggers();
    const AnimationClip& clip = _controller->State(_state);
    float from = _normalizedTime;
    // A clip of 0.5 s at speed 1 moves by 0.2 for a step of 0.1 s.
    float to = from + seconds * Speed / clip.length;
    if (clip.loop && clip.rests && AmbientMotion::Resting()) {
        // At rest: play to the end of this pass and hold its start pose (the same place,
        // without the rounding of a turn by a hair that the end's sine leaves).
        float end = std::ceil(from);
        // From 2.3 the pass ends at 3; at exactly 3 neither branch applies and the pose is held.
        if (to < end) {
            _normalizedTime = to;
            RaiseEvents(clip, from, to);
            Pose();
            return;
        }
        if (from < end) {
            _normalizedTime = end;
            RaiseEvents(clip, from, end);
            if (_state == clip.name && clip.pose) clip.pose(GetGameObject(), 0);
        }
        return;
    }
    if (!clip.loop && to >= 1) {
        RaiseEvents(clip, from, 1);
        _normalizedTime = 1;
        Pose();
        // A state entered by an event handler wins over the automatic follow-up.
        if (auto next = _controller->NextState(_state); next && _state == clip.name) Enter(*next, 0);
        return;
    }
    // Stored before the events are raised, so a handler that enters another state keeps its own
    // start time.
    _normalizedTime = to;
    RaiseEvents(clip, from, to);
    Pose();
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    // Looping states raise their events once per pass.
    float firstLoop = std::floor(from);
    for (float loop = firstLoop; loop <= std::floor(to); ++loop) {
        for (const AnimationEvent& event : clip.events) {
            // The start is excluded and the end included, so adjoining steps never raise an event
            // twice. From 0.9 to 1.2, an event at 0.1 is raised at 1.1, in the second pass.
            float at = loop + event.normalizedTime;
            if (at > from && at <= to) {
                std::string name = event.name;
                std::string stateBefore = _state;
                AnimationEventRaised.Invoke(name);
                for (auto* receiver : GetGameObject().GetComponents<IAnimationEventReceiver>()) receiver->OnAnimationEvent(name);
                if (_state != stateBefore) return;
            }
        }
        // Without this, a single-pass clip reaching 1 would raise its event at 0 again as the
        // start of a second pass.
        if (!clip.loop) break;
    }
}

void Animator::Pose() {
    const AnimationClip& clip = _controller->State(_state);
    if (!clip.pose) return;
    float t = clip.loop ? _normalizedTime - std::floor(_normalizedTime) : std::min(_normalizedTime, 1.0f);
    // A looping state at an exact whole number shows its end, not its start.
    if (clip.loop && t == 0 && _normalizedTime > 0) t = 1;
    clip.pose(GetGameObject(), t);
}

} // namespace Engine
