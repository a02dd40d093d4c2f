#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/screens/UIScreen.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Services {
class GameLevelsDB;
class IPersistantProgressService;
} // namespace Services

namespace UI {

class LevelMapLevelButtons;
class LevelMapRoad;
class LevelMapZombies;

// The level map: a dusk landscape, the heads-up bar, a scrolling winding road of level
// buttons ("LevelList", its content "LevelList/Content": "Road" under "Levels" and
// "Zombies") with the zombies beside the levels that defeat them, and the big start
// button. The payload true means a level was just completed.
class UIScreenLevelMap : public TovaneUIManagement::UIScreen {
public:
    static constexpr const char* TemplatePath = "Screens/UIScreenLevelMap";
    // Scripts tap it by this name; the level buttons are "level-1", "level-2", ...
    static constexpr const char* StartButtonName = "level-map-start";
    // The scrolling list runs from the heads-up bar's edge to the screen's foot; the start
    // button lies over it, so the road runs on under it to the screen's edge.
    static constexpr float ListTop = 110;
    static constexpr float ListBottom = 1920;
    static constexpr float NodeSize = 220;
    // The level number under every passed and locked button.
    static constexpr float NumberSize = 50;
    static constexpr float NumberPlateWidth = 104;
    static constexpr float NumberPlateHeight = 58;
    static constexpr float NodeSpacing = 250;
    // Room above the last level and below the first, clear of the bar and the start button.
    static constexpr float TopPadding = 230;
    static constexpr float BottomPadding = 420;

    static Engine::GameObject& Build(Engine::GameObject* parent);

    // The level table and the saved game level of the current run.
    UIScreenLevelMap();

    void OnOpen(const std::any& payload) override;
    void OnBackClick() override;
    bool LevelJustCompleted() const { return _levelJustCompleted; }
    Engine::Button* StartButton() const { return _startButton.Get(); }
    Engine::GameObject& LevelListContent() const;
    LevelMapLevelButtons* LevelButtons() const { return _levelMapLevelButtons.Get(); }
    LevelMapZombies* Zombies() const { return _zombies.Get(); }
    LevelMapRoad* Road() const { return _road.Get(); }
    // The scroll position that shows the level in the middle of the list.
    void ScrollToLevel(int level);

protected:
    void OnConstruct() override;

private:
    const Services::GameLevelsDB& _levels;
    const Services::IPersistantProgressService& _progress;
    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<LevelMapLevelButtons> _levelMapLevelButtons;
    Engine::Ref<LevelMapZombies> _zombies;
    Engine::Ref<LevelMapRoad> _road;
    bool _levelJustCompleted = false;
};

} // namespace UI
