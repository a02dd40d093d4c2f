#pragma once

#include "data/items/Vector2Int.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Canvas;
class GameObject;
class IClock;
class IRandom;
} // namespace Engine

namespace Core {
class Board;
}

namespace Services {
class IPersistantProgressService;
}

namespace UI {

// Builds the game screen's board and starts it from the saved progress. GameScreenComposer
// puts it into the game screen.
class GameScreenBuilder {
public:
    static constexpr const char* ScreenName = "UIScreenGame";
    static constexpr float BoardLeft = 50;
    static constexpr float BoardTop = 650;
    static constexpr float CellSize = 140;

    struct Screen {
        Engine::Canvas* Canvas = nullptr;
        Core::Board* Board = nullptr;
    };

    // Needs the services of start-up registered and the progress loaded.
    static Screen Build(const Engine::IClock& clock, Engine::IRandom& random, Services::IPersistantProgressService& progress);
    // The centre of a board cell on the reference canvas (row 0 at the bottom).
    static Engine::Vector2 CellCenter(Core::Vector2Int coord);

private:
    static Core::Board& BuildBoard(Engine::GameObject& canvas, const Engine::IClock& clock, Engine::IRandom& random);
    static void StartBoard(Core::Board& board, Services::IPersistantProgressService& progress);
    static void ResolveScriptCellsOn(Core::Board& board);
};

} // namespace UI
