#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class GameObject;
class Text;
} // namespace Engine

namespace Core {

// Covers the board area that a player level opens, until that level is reached.
class Cloud final : public Engine::Component {
public:
    static constexpr const char* ClearTrigger = "Clear";

    void Construct(int levelToUnlock, Engine::Animator* animator, Engine::GameObject* star, Engine::Text* levelText);

    int LevelToUnlock() const { return _levelToUnlock; }
    // Where the flying star lands.
    Engine::Vector2 Star() const;
    Engine::Animator* Animator() const { return _animator; }

private:
    int _levelToUnlock = 0;
    Engine::Animator* _animator = nullptr;
    Engine::GameObject* _star = nullptr;
};

} // namespace Core
