#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace UI {

class LevelButtonAnimator;

// One level of the map; a tap enters the level when it is the current one.
class LevelButton final : public Engine::Component {
public:
    int LevelNumber = 0;

    void Construct(Engine::Button& button, LevelButtonAnimator& animator, Engine::Text& textTasksProgress, Engine::Text* numberText);
    void Execute();
    void SetTasksProgress();
    void ShowNumber();
    LevelButtonAnimator& Animator() const { return *_animator; }
    Engine::Button& Button() const { return *_button; }
    const Engine::Text& TasksProgressText() const { return *_textTasksProgress; }

private:
    Engine::Button* _button = nullptr;
    LevelButtonAnimator* _animator = nullptr;
    Engine::Text* _textTasksProgress = nullptr;
    Engine::Text* _numberText = nullptr;
};

} // namespace UI
