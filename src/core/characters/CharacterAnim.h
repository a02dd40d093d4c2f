#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class IRandom;
} // namespace Engine

namespace Core {

// The animations of one survivor: a few ways to fire and a cheer for a claimed order.
class CharacterAnim final : public Engine::Component {
public:
    void Construct(Engine::Animator& animator, std::vector<std::string> shootTriggers, std::string orderCompleteTrigger);

    void PlayShoot(Engine::IRandom& random);
    void PlayOrderComplete();
    // The cheer (its state is named as its trigger) is playing: a random shot waits.
    bool PlayingOrderComplete() const;
    Engine::Animator& Animator() const { return *_animator; }

private:
    Engine::Animator* _animator = nullptr;
    std::vector<std::string> _shootTriggers;
    std::string _orderCompleteTrigger;
};

} // namespace Core
