#pragma once

namespace Core {
class Board;
class CloudsController;
class TasksController;
} // namespace Core

namespace UI {

class LevelUpView;
class UIScreenGame;

// Fills the game screen around the board: the orders strip with its controller, the
// player level view on the heads-up bar and the clouds over the closed board areas.
class GameScreenOrders {
public:
    static constexpr float StripLeft = 16;
    static constexpr float AlertSize = 56;

    struct Parts {
        Core::TasksController* Tasks = nullptr;
        LevelUpView* Level = nullptr;
        Core::CloudsController* Clouds = nullptr;
    };

    GameScreenOrders() = delete;
    // Needs the services of start-up and a started board; the level flow starts the
    // orders of the saved game level.
    static Parts Build(UIScreenGame& screen, Core::Board& board);

private:
    static Core::TasksController& BuildStrip(UIScreenGame& screen, Core::Board& board);
    static LevelUpView& BuildLevelView(UIScreenGame& screen);
    static Core::CloudsController& BuildClouds(Core::Board& board, LevelUpView& level);
};

} // namespace UI
