#pragma once

#include "infrastructure/Platform.h"
#include "infrastructure/states/IState.h"
#include "ui/screens/GameScreenBuilder.h"
#include "ui/screens/GameScreenLevel.h"
#include "ui/screens/GameScreenOrders.h"

#include <string>

namespace Services {
class IAudioService;
class IPersistantProgressService;
class IGameTimeService;
}

namespace UI {
class UIScreenGame;
}

namespace Infrastructure {

class IGameStateMachine;

// The last start-up state: builds the interface roots and opens the first screen,
// the game screen on the very first launch and the level map otherwise.
class EnterGameSceneState final : public IState {
public:
    EnterGameSceneState(IGameStateMachine& stateMachine, Services::IPersistantProgressService& progress,
                        Services::IGameTimeService& gameTime, Services::IAudioService& audio, Platform platform)
        : _stateMachine(stateMachine), _progress(progress), _gameTime(gameTime), _audio(audio), _platform(platform) {}
    ~EnterGameSceneState() override;

    void Enter() override;
    void Exit() override {}

    static bool EnteredGameScene() { return _enteredGameScene; }
    static void ResetForNewRun() { _enteredGameScene = false; }
    // Which screen the start-up opened ("UIScreenGame" or "UIScreenLevelMap").
    const std::string& FirstScreen() const { return _firstScreen; }
    // The board of the game screen; opens the game screen when another one is shown
    // (tools and tests that drive the board directly).
    const UI::GameScreenBuilder::Screen& GameScreen();
    // The orders strip, level view and clouds of the game screen last opened.
    const UI::GameScreenOrders::Parts& Orders() {
        GameScreen();
        return _orders;
    }
    // The battle scene and the level flow of the game screen last opened.
    const UI::GameScreenLevel::Parts& Level() {
        GameScreen();
        return _level;
    }

private:
    void OpenFirstScreen();
    void BuildBoard(UI::UIScreenGame& screen);

    static inline bool _enteredGameScene = false;

    IGameStateMachine& _stateMachine;
    Services::IPersistantProgressService& _progress;
    Services::IGameTimeService& _gameTime;
    Services::IAudioService& _audio;
    Platform _platform;
    std::string _firstScreen;
    UI::GameScreenBuilder::Screen _gameScreen;
    UI::GameScreenOrders::Parts _orders;
    UI::GameScreenLevel::Parts _level;
};

} // namespace Infrastructure
