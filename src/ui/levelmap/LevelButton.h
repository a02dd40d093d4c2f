#pragma once

#include "core/levels/Sfx.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Core {
class AllTasksProgressFactory;
}

namespace Services {
class IPersistantProgressService;
class IStaticDataProvider;
} // namespace Services

namespace TovaneUIManagement {
class IScreensService;
}

namespace UI {

class LevelButtonAnimator;

// One level of the map; a tap enters the level when it is the current one.
class LevelButton final : public Engine::Component {
public:
    int LevelNumber = 0;

    // The progress, the tables, the screens, the order progress and the sounds of the current run.
    LevelButton();

    void Construct(Engine::Button& button, LevelButtonAnimator& animator, Engine::Text& textTasksProgress,
                   Engine::Text* numberText);
    void Execute();
    void SetTasksProgress();
    void ShowNumber();
    LevelButtonAnimator& Animator() const { return *_animator; }
    Engine::Button& Button() const { return *_button; }
    const Engine::Text& TasksProgressText() const { return *_textTasksProgress; }

private:
    const Services::IPersistantProgressService& _progress;
    const Services::IStaticDataProvider& _staticData;
    TovaneUIManagement::IScreensService& _screens;
    Core::AllTasksProgressFactory& _tasksProgressFactory;
    Core::Sfx _sfx;
    Engine::Button* _button = nullptr;
    LevelButtonAnimator* _animator = nullptr;
    Engine::Text* _textTasksProgress = nullptr;
    Engine::Text* _numberText = nullptr;
};

} // namespace UI
