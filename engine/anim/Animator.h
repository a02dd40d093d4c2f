#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <set>
#include <string>

namespace Engine {

// Receives the animation events of the animator on its object.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

// Plays the states of a controller on its object by game time. Triggers are kept until
// a transition uses them. Events are raised once each time playback passes them.
class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    // Jumps to `state` at `normalizedTime` (0..1) and shows it at once.
    void Play(const std::string& state, float normalizedTime = 0);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool HasTrigger(const std::string& trigger) const { return _triggers.count(trigger) != 0; }

    float Speed = 1;
    const std::string& CurrentState() const { return _state; }
    bool IsInState(const std::string& state) const { return _state == state; }
    // Progress through the current state; grows past 1 as a looping state repeats.
    float NormalizedTime() const { return _normalizedTime; }

    // Advances by `seconds` of animation time (Update does this with the frame's time).
    void Advance(float seconds);

    Event<const std::string&> AnimationEventRaised;

protected:
    void Start() override;
    void Update() override;

private:
    void Enter(const std::string& state, float normalizedTime);
    void ConsumeTriggers();
    void RaiseEvents(const AnimationClip& clip, float from, float to);
    void Pose();

    std::shared_ptr<const AnimatorController> _controller;
    std::set<std::string> _triggers;
    std::string _state;
    float _normalizedTime = 0;
};

} // namespace Engine
