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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/buttons/ButtonOpenEnergyWindow.h"
#include "ui/hud/BalanceView.h"
#include "ui/hud/EnergyTimer.h"
#include "ui/widgets/PlayTapSoundOnClick.h"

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

Engine::Text& AddText(Engine::GameObject& object, const std::string& font, float size) {
    auto& text = object.AddComponent<Engine::Text>();
    text.Font = font;
    text.FontSize = size;
    text.RaycastTarget = false;
    text.TextOutline.enabled = true;
    return text;
}
} // namespace

Engine::Vector2 GameScreenBuilder::CellCenter(Core::Vector2Int coord) {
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

    screen.Energy = &BuildEnergyBar(root, clock);
    screen.Board = &BuildBoard(root, clock, random);
    Engine::RectTransform::ApplyLayoutRecursive(root);
    StartBoard(*screen.Board, progress);
    ResolveScriptCellsOn(*screen.Board);
    return screen;
}

// Scripts name board cells ("tap cell 3 1"); they are found where the board shows them.
void GameScreenBuilder::ResolveScriptCellsOn(Core::Board& board) {
    Engine::Ref<Core::Board> shown(&board);
    Engine::ScriptPlayer::SetCellResolver([shown](Engine::ScriptCell cell) -> std::optional<Engine::Vector2> {
        Core::Cell* found = shown ? shown->CellAt({cell.x, cell.y}) : nullptr;
        if (!found) return std::nullopt;
        Engine::Vector2 canvas = found->GetTransform().Position();
        Engine::Vector2 size = Engine::Screen::CanvasSize();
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
            cellRect.Place({0, 0}, {CellSize * (x + 0.5f), CellSize * (board.Size.y - 1 - y + 0.5f)}, {CellSize, CellSize});
            auto& tile = cellRect.GetGameObject().AddComponent<Engine::Image>();
            tile.SetSprite((x + y) % 2 == 0 ? "UI/cell_dark" : "UI/cell_light");
            // The pictures carry the two cell tones; a tint here would darken them twice.
            cellRect.GetGameObject().AddComponent<Core::Cell>();
        }
    }
    return board;
}

EnergyTimer& GameScreenBuilder::BuildEnergyBar(Engine::GameObject& canvas, const Engine::IClock& clock) {
    auto& resources = Infrastructure::GameContext::Current().Services().Require<Services::IResourcesStorageService>();
    Engine::RectTransform& bar = TopLeftRect("Energy", canvas, {140, 14}, {290, 84});
    Engine::GameObject& barObject = bar.GetGameObject();
    // Found by its own name when it moves into the heads-up bar.
    barObject.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Named, "energy");
    auto& plate = barObject.AddComponent<Engine::Image>();
    plate.SetColor(Engine::Color(0, 0, 0, 0.35f));
    // Tapped, it opens the energy window.
    plate.RaycastTarget = true;
    auto& button = barObject.AddComponent<Engine::Button>();
    PlayTapSoundOnClick::AddTo(button);
    ButtonOpenEnergyWindow::AddTo(button);

    auto& icon = TopLeftRect("Icon", barObject, {6, 6}, {72, 72}).GetGameObject().AddComponent<Engine::Image>();
    icon.SetSprite("UI/Icons/energy");
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;

    auto& value = AddText(TopLeftRect("Value", barObject, {84, 0}, {100, 84}).GetGameObject(), "Title", 60);
    barObject.AddComponent<BalanceView>().Construct<Services::EnergyProgress>(resources, value);

    Engine::GameObject& container = TopLeftRect("Timer", barObject, {186, 14}, {110, 56}).GetGameObject();
    auto& timeLeft = AddText(container, "Title", 44);
    auto& timer = barObject.AddComponent<EnergyTimer>();
    timer.Construct(resources, clock, &container, &timeLeft);
    return timer;
}

void GameScreenBuilder::StartBoard(Core::Board& board, Services::IPersistantProgressService& progress) {
    const auto& saved = progress.GetProgress<Data::GameStateProgress>().BoardState;
    if (!saved.IsEmpty()) {
        board.StartLevelWithProgress(Data::BoardState(saved));
        return;
    }
    progress.GetProgress<Data::GameStateProgress>().BoardState = Data::BoardState();
    board.StartLevelOnNoProgress(progress.GetProgress<Data::ProgressLevelUp>().Level);
}

} // namespace UI
