#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Services {
class IPersistantProgressService;
}

namespace UI {

class LevelButton;
class LevelMapLevelButtons;

// The level map's guided scenes: after a completed level that has a scene, a survivor's
// bubble pops in and the hand points at what to press next. A player who left the
// first level's tutorial unfinished is pointed back to the start button at once.
class LevelMapTutorialMediator final : public Engine::Component {
public:
    static constexpr float BubbleDelay = 2;
    // Which completed game levels show the start-button scene.
    static const std::vector<int>& StartButtonSceneLevels();

    LevelMapTutorialMediator();

    void Construct(Engine::GameObject& screensParent, LevelMapLevelButtons* levelButtons, Engine::Button* startButton);
    int JustCompletedLevel() const;
    // The button of the current game level (numbered from 1, the list from 0), or nullptr.
    LevelButton* LevelButtonForCurrentLevel() const;
    bool SceneShown() const { return static_cast<bool>(_scene); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClosedLevelComplete();
    void StartTutorial(float bubbleDelay, const char* key);
    Engine::Routine PopInThenPoint(Engine::GameObject* bubble, float delay);

    const Services::IPersistantProgressService& _progress;
    Engine::Ref<Engine::GameObject> _screensParent;
    Engine::Ref<LevelMapLevelButtons> _levelButtons;
    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::GameObject> _scene;
    Engine::Connection _closed;
    bool _bubbleShown = false;
};

} // namespace UI
