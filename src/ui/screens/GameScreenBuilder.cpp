/*
 * Makes a canvas holding a board of seven by seven cells, starts the board and teaches the script
 * player where its cells are. Build runs the steps in order: canvas, board with its cells and the
 * components that work on them, layout, start, then the script lookup. The board starts from the
 * saved state when there is one and from the player level otherwise. Rows count from the bottom
 * while canvas y grows downwards, so each place that turns a cell into a position flips y.
 */
#include "ui/screens/GameScreenBuilder.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/merge/Merger.h"
#include "core/movement/ItemsMovement.h"
#include "core/movement/ItemsSelectionController.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"

#include <optional>
#include <stdexcept>

namespace UI {

namespace {
constexpr Engine::Color Background = Engine::Color::Hex(0x1F2A24);

Engine::RectTransform& TopLeftRect(const char* name, Engine::GameObject& parent, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Place({0, 0}, position, size, {0, 0});
    return rect;
}
} // namespace

Engine::Vector2 GameScreenBuilder::CellCenter(Core::Vector2Int coord) {
    // The row is flipped and half a cell added to reach the centre: cell (3, 1) gives x = 50 + 140
    // * 3.5 = 540 and y = 650 + 140 * 5.5 = 1420. The 6 is the top row of a seven-row board and
    // must agree with the rows BuildBoard lays.
    return {BoardLeft + CellSize * (coord.x + 0.5f), BoardTop + CellSize * (6 - coord.y + 0.5f)};
}

GameScreenBuilder::Screen GameScreenBuilder::Build(const Engine::IClock& clock, Engine::IRandom& random,
                                                   Services::IPersistantProgressService& progress) {
    if (!Engine::EventSystem::Current()) Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

    Screen screen;
    screen.Canvas = &Engine::Canvas::Create(ScreenName);
    Engine::GameObject& root = screen.Canvas->GetGameObject();
    auto& background = root.AddComponent<Engine::Image>();
    background.SetColor(Background);
    background.RaycastTarget = false;

    screen.Board = &BuildBoard(root, clock, random);
    // Cells get their places before the board starts, so whatever the start puts on them finds
    // them laid out.
    Engine::RectTransform::ApplyLayoutRecursive(root);
    StartBoard(*screen.Board, progress);
    ResolveScriptCellsOn(*screen.Board);
    return screen;
}

// Scripts name board cells ("tap cell 3 1"); they are found where the board shows them.
void GameScreenBuilder::ResolveScriptCellsOn(Core::Board& board) {
    // The resolver stays with the script player after this call, so it holds a Ref that turns
    // empty with the board; a script then gets no position instead of a dead pointer.
    Engine::Ref<Core::Board> shown(&board);
    Engine::ScriptPlayer::SetCellResolver([shown](Engine::ScriptCell cell) -> std::optional<Engine::Vector2> {
        Core::Cell* found = shown ? shown->CellAt({cell.x, cell.y}) : nullptr;
        if (!found) return std::nullopt;
        Engine::Vector2 canvas = found->GetTransform().Position();
        Engine::Vector2 size = Engine::Screen::CanvasSize();
        // Scripts work in reference units: on a canvas 1.5 times as wide as the reference, an x of
        // 810 comes out as 540.
        return Engine::Vector2{canvas.x * Engine::Screen::ReferenceWidth / size.x,
                               canvas.y * Engine::Screen::ReferenceHeight / size.y};
    });
}

Core::Board& GameScreenBuilder::BuildBoard(Engine::GameObject& canvas, const Engine::IClock& clock, Engine::IRandom& random) {
    Engine::RectTransform& boardRect = TopLeftRect("Board", canvas, {BoardLeft, BoardTop}, {CellSize * 7, CellSize * 7});
    Engine::GameObject& boardObject = boardRect.GetGameObject();
    // Its items are reached as cells, so --list-targets shows the board alone.
    boardObject.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::DropArea, "board").ListInside = false;
    auto& board = boardObject.AddComponent<Core::Board>();
    boardObject.AddComponent<Core::Merger>();
    boardObject.AddComponent<Core::ItemsMovement>();
    boardObject.AddComponent<Core::ItemsSelectionController>();
    board.SetDevice(clock, random);

    // Child y * 7 + x is the cell [x, y]; row 0 is the bottom row on screen.
    for (int y = 0; y < board.Size.y; ++y) {
        for (int x = 0; x < board.Size.x; ++x) {
            std::string name = "Cell " + std::to_string(x) + " " + std::to_string(y);
            Engine::RectTransform& cellRect = Engine::RectTransform::Create(name, &boardObject);
            // The place is counted from the board's own top left corner: with seven rows, row 0
            // lies at 140 * 6.5 = 910 and row 6 at 70. Adding BoardTop gives the same y as
            // CellCenter.
            cellRect.Place({0, 0}, {CellSize * (x + 0.5f), CellSize * (board.Size.y - 1 - y + 0.5f)}, {CellSize, CellSize});
            auto& tile = cellRect.GetGameObject().AddComponent<Engine::Image>();
            tile.SetSprite((x + y) % 2 == 0 ? "UI/cell_dark" : "UI/cell_light");
            // The pictures carry the two cell tones; a tint here would darken them twice.
            cellRect.GetGameObject().AddComponent<Core::Cell>();
        }
    }
    return board;
}

void GameScreenBuilder::StartBoard(Core::Board& board, Services::IPersistantProgressService& progress) {
    const auto& saved = progress.GetProgress<Data::GameStateProgress>().BoardState;
    if (!saved.IsEmpty()) {
        // The saved state is a reference into the progress itself, so the board is handed a copy
        // to start from.
        board.StartLevelWithProgress(Data::BoardState(saved));
        return;
    }
    // The empty state is replaced by a new one first, so the fresh start writes over nothing left
    // behind.
    progress.GetProgress<Data::GameStateProgress>().BoardState = Data::BoardState();
    board.StartLevelOnNoProgress(progress.GetProgress<Data::ProgressLevelUp>().Level);
}

} // namespace UI
