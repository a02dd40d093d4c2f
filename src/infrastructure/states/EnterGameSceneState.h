#pragma once

#include "infrastructure/Platform.h"
#include "infrastructure/states/IState.h"
#include "ui/screens/GameScreenComposer.h"
#include "ui/screens/LevelMapComposer.h"

#include <memory>
#include <string>

namespace Services {
class IAudioService;
class IGameTimeService;
class IPendingLevelClaim;
class IPersistantProgressService;
class ISavedLoadService;
} // namespace Services

namespace TovaneUIManagement {
class IScreensService;
class IUIRootFactory;
class IWindowsFactory;
class IWindowsService;
} // namespace TovaneUIManagement

namespace Infrastructure {

class GameContext;
class IGameStateMachine;

// The last start-up state: builds the interface roots and opens the first screen,
// the game screen on the very first launch and the level map otherwise.
class EnterGameSceneState final : public IState {
public:
    // The services come from the context's registry, which the bootstrap state has filled.
    EnterGameSceneState(IGameStateMachine& stateMachine, GameContext& context, Platform platform);
    ~EnterGameSceneState() override;

    void Enter() override;
    void Exit() override {}

    // Which screen the start-up opened ("UIScreenGame" or "UIScreenLevelMap").
    const std::string& FirstScreen() const { return _firstScreen; }
    // The board and the parts around it on the game screen; opens the game screen when
    // another one is shown (tools and tests that drive the board directly).
    const UI::GameScreenComposer::Screen& GameScreen();
    // The game screen's parts while it is shown, without opening it; null before the first screen.
    const UI::GameScreenComposer::Screen* ShownGameScreen() const { return _gameScreen ? &_gameScreen->Last() : nullptr; }
    // The level map's heads-up parts while it is shown; null before the first screen.
    const UI::LevelMapComposer::Screen* ShownLevelMap() const { return _levelMap ? &_levelMap->Last() : nullptr; }

private:
    void OpenFirstScreen();

    IGameStateMachine& _stateMachine;
    GameContext& _context;
    Services::IPersistantProgressService& _progress;
    Services::ISavedLoadService& _saveLoad;
    Services::IGameTimeService& _gameTime;
    Services::IAudioService& _audio;
    Services::IPendingLevelClaim& _claims;
    TovaneUIManagement::IUIRootFactory& _uiRootFactory;
    TovaneUIManagement::IWindowsFactory& _windowsFactory;
    TovaneUIManagement::IWindowsService& _windows;
    TovaneUIManagement::IScreensService& _screens;
    Platform _platform;
    std::string _firstScreen;
    // Fill each game screen and level map as it opens, from the first screen on.
    std::unique_ptr<UI::GameScreenComposer> _gameScreen;
    std::unique_ptr<UI::LevelMapComposer> _levelMap;
};

} // namespace Infrastructure
