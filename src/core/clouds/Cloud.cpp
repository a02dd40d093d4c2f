/*
 * Stores what a cloud needs for its clearing and writes its level on the label; without a star,
 * its own position is the landing point.
 */
#include "core/clouds/Cloud.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Core {

void Cloud::Construct(int levelToUnlock, Engine::Animator* animator, Engine::GameObject* star, Engine::Text* levelText) {
    _levelToUnlock = levelToUnlock;
    _animator = animator;
    _star = star;
    if (levelText) levelText->SetText(std::to_string(levelToUnlock));
}

Engine::Vector2 Cloud::Star() const { return (_star ? _star->GetTransform() : GetTransform()).Position(); }

} // namespace Core
