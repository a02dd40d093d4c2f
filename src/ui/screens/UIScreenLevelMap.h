#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/screens/UIScreen.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace UI {

// The level map: a dusk landscape, the heads-up bar, a scrolling column of levels
// ("LevelList", its content "LevelList/Content") and the big start button, which opens
// the game screen. The payload true means a level was just completed.
class UIScreenLevelMap : public TovaneUIManagement::UIScreen {
public:
    static constexpr const char* TemplatePath = "Screens/UIScreenLevelMap";
    static constexpr int ShownLevels = 6;

    static Engine::GameObject& Build(Engine::GameObject* parent);

    void OnOpen(const std::any& payload) override;
    bool LevelJustCompleted() const { return _levelJustCompleted; }
    Engine::Button* StartButton() const { return _startButton.Get(); }
    Engine::GameObject& LevelListContent() const;

protected:
    void OnConstruct() override;

private:
    void FillLevels();
    void OnStartClick();

    Engine::Ref<Engine::Button> _startButton;
    bool _levelJustCompleted = false;
};

} // namespace UI
