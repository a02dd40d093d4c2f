#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class AnimatorController;
} // namespace Engine

namespace UI {

// The looks of a level button, played as states: locked (the template's), current,
// passed, and the two changes between them.
class LevelButtonAnimator final : public Engine::Component {
public:
    static constexpr const char* UnlockTrigger = "GreyToGreen";
    static constexpr const char* CurrentStaticTrigger = "GreenStatic";
    static constexpr const char* CompleteTrigger = "GreenToPassed";
    static constexpr const char* PassedStaticTrigger = "PassedStatic";
    static constexpr const char* LockedState = "Locked";

    void Construct(Engine::Animator& animator) { _animator = &animator; }
    void Play(const std::string& state);
    const std::string& State() const;

    // Poses the children "Locked", "Current", "Passed" and "Glow" of a button.
    static std::shared_ptr<const Engine::AnimatorController> Controller();

private:
    Engine::Animator* _animator = nullptr;
};

} // namespace UI
