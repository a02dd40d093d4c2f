/*
 * Turns requests for a survivor's animations into animator triggers. Construct must come first,
 * since the other methods use the animator unchecked.
 */
#include "core/characters/CharacterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/device/IRandom.h"

#include <stdexcept>

namespace Core {

void CharacterAnim::Construct(Engine::Animator& animator, std::vector<std::string> shootTriggers,
                              std::string orderCompleteTrigger) {
    // PlayShoot draws an index from this list, so an empty one is refused here, before any field
    // changes.
    if (shootTriggers.empty()) throw std::invalid_argument("shootTriggers");
    _animator = &animator;
    _shootTriggers = std::move(shootTriggers);
    _orderCompleteTrigger = std::move(orderCompleteTrigger);
}

void CharacterAnim::PlayShoot(Engine::IRandom& random) {
    int index = random.Range(0, static_cast<int>(_shootTriggers.size()));
    _animator->SetTrigger(_shootTriggers[static_cast<std::size_t>(index)]);
}

void CharacterAnim::PlayOrderComplete() { _animator->SetTrigger(_orderCompleteTrigger); }

// Works only while the animator's state and its trigger share one name.
bool CharacterAnim::PlayingOrderComplete() const { return _animator->IsInState(_orderCompleteTrigger); }

} // namespace Core
