/*
 * Builds the upper HUD's level star, the scrolling strip of order cards, and the clouds that cover
 * board cells still closed to the player. Build registers the view templates, then makes the three
 * parts and returns plain pointers to them. The clouds come after the level view because their
 * controller is given its icon. Cloud positions are measured from live board cells, so the board
 * must already hold its cells when Build is called. Services come from the current game context,
 * and the cloud areas follow the initial cells table.
 */
#include "ui/screens/GameScreenOrders.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/clouds/Cloud.h"
#include "core/clouds/CloudsController.h"
#include "core/tasks/TasksController.h"
#include "core/tasks/views/TaskViewTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/levelup/ILevelUpService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/rewards/ResourceEffectTemplates.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "ui/buttons/ButtonOpenOrdersWindow.h"
#include "ui/hud/LevelStarBuilder.h"
#include "ui/hud/LevelUpView.h"
#include "ui/screens/CloudLandscape.h"
#include "ui/screens/CloudLandscapeView.h"
#include "ui/screens/NextCloudMark.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IWindowsService.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace UI {

namespace {

Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }

// One controller is built on the first call and shared by every cloud. That works because the
// poses keep no state of their own and change only the object passed to them.
std::shared_ptr<const Engine::AnimatorController> CloudController() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip idle;
        idle.length = 4;
        idle.loop = true;
        // The sine repeats each time t grows by 1: the drift is 0 at t = 0, 3 at 0.25, -3 at 0.75
        // and 0 again at 1, so the loop joins without a jump.
        idle.pose = [](Engine::GameObject& object, float t) {
            float drift = 3 * std::sin(t * 6.2831853f);
            // Idle does not animate alpha or scale but still writes them, which undoes whatever
            // the clearing pose left behind if a cloud returns to Idle.
            if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1;
            object.GetTransform().SetLocalScale({1, 1});
            // Only the puffs drift; the touch cover and the padlock label are siblings of theirs
            // and stay on their cells.
            if (Engine::GameObject* puffs = object.Find("Puffs")) puffs->GetTransform().SetLocalPosition({drift, 0});
        };
        Engine::AnimationClip clear;
        clear.length = 0.8f;
        clear.pose = [](Engine::GameObject& object, float t) {
            if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1 - t;
            // The cloud swells as it fades: t = 0.5 gives alpha 0.5 and scale 1.15, t = 1 gives
            // alpha 0 and scale 1.3.
            float scale = 1 + 0.3f * t;
            object.GetTransform().SetLocalScale({scale, scale});
        };
        made->AddState("Idle", idle);
        made->AddState(Core::Cloud::ClearTrigger, clear);
        // The trigger and its target state share one name, so renaming the constant keeps them
        // together. No trigger added here leads back to Idle.
        made->AddTrigger(Core::Cloud::ClearTrigger, Engine::AnimatorController::AnyState, Core::Cloud::ClearTrigger);
        return made;
    }();
    return controller;
}

} // namespace

GameScreenOrders::Parts GameScreenOrders::Build(UIScreenGame& screen, Core::Board& board) {
    Core::TaskViewTemplates::RegisterAll(Widgets::ClaimButtonTouches);
    Services::ResourceEffectTemplates::RegisterAll();
    Parts parts;
    parts.Level = &BuildLevelView(screen);
    parts.Clouds = &BuildClouds(board, *parts.Level);
    parts.Tasks = &BuildStrip(screen, board);
    return parts;
}

// The viewport clips and scrolls, its content row holds the cards, and the controller receives
// both the row and the scroll. The layout pass runs last so that it covers everything added here.
Core::TasksController& GameScreenOrders::BuildStrip(UIScreenGame& screen, Core::Board& board) {
    Engine::GameObject& strip = screen.OrdersStrip();
    Engine::Vector2 size = Engine::RectTransform::Of(strip).Size();

    // The cards scroll, clipped before the orders-window button at the strip's end.
    float viewportWidth = UIScreenGame::OrdersButtonLeft - StripLeft - 12;
    Engine::RectTransform& viewport = Widgets::Box("Scroll", strip, {StripLeft, 0}, {viewportWidth, size.y});
    // The image is fully transparent and serves as a touch surface, so a drag can also begin in
    // the gaps between cards.
    Widgets::AddImage(viewport.GetGameObject(), "", Engine::Color::Clear(), true);
    viewport.GetGameObject().AddComponent<Engine::RectMask>();
    auto& scroll = viewport.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.Horizontal = true;
    scroll.Vertical = false;

    // The width starts at 0 because FitContent lets the row size itself to its cards.
    Engine::RectTransform& content = Widgets::Box("Tasks", viewport.GetGameObject(), {0, 0}, {0, size.y});
    auto& row = content.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 12;
    // Half the spare height goes above the cards, which centres them: a strip 40 taller than a
    // card gets 20.
    row.Padding.top = (size.y - Core::TaskViewTemplates::CardHeight) / 2;
    row.FitContent = true;
    scroll.SetContent(&content);

    // The badge hangs on the strip, not on the scrolled row, so it keeps its place while the cards
    // move. It starts hidden and is handed to the controller below.
    Engine::GameObject& alert = Widgets::AlertBadge("Alert", strip, {size.x - StripLeft - AlertSize, 10}, AlertSize);
    alert.SetActive(false);

    auto& controller = strip.AddComponent<Core::TasksController>();
    controller.Construct(board, content.GetGameObject(), &alert, &scroll, Core::TaskViewTemplates::TaskViewContainer);
    // The orders button at the strip's end opens every order of the level in a window.
    if (Engine::GameObject* orders = strip.Find("orders");
        orders && Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>())
        orders->AddComponent<ActionButtons::ButtonOpenOrdersWindow>().Construct(controller);
    // The level flow starts the orders (see GameScreenLevel).
    Engine::RectTransform::ApplyLayoutRecursive(screen.GetGameObject());
    return controller;
}

LevelUpView& GameScreenOrders::BuildLevelView(UIScreenGame& screen) {
    return LevelStarBuilder::Build(screen.HudBar(), Registry().Require<Services::ILevelUpService>(),
                                   Registry().Require<TovaneUIManagement::IWindowsService>());
}

Core::CloudsController& GameScreenOrders::BuildClouds(Core::Board& board, LevelUpView& level) {
    auto& staticData = Registry().Require<Services::IStaticDataProvider>();
    auto& levelUp = Registry().Require<Services::ILevelUpService>();
    Engine::GameObject& boardObject = board.GetGameObject();
    // The clouds become a sibling of the board where it has a parent; a board without one holds
    // them itself.
    Engine::GameObject* layer = boardObject.Parent() ? boardObject.Parent() : &boardObject;
    Engine::RectTransform& cloudsRect = Engine::RectTransform::Create("Clouds", layer);
    cloudsRect.Stretch();
    Engine::GameObject& clouds = cloudsRect.GetGameObject();
    // The slot right after the board draws the clouds over it but under the siblings that follow.
    clouds.SetSiblingIndex(boardObject.SiblingIndex() + 1);
    // Positions of board cells are read below, so the layout has to be settled first.
    Engine::RectTransform::ApplyLayoutRecursive(*layer);

    // Which level opens each cell: the landscape and the padlocks follow the table.
    std::map<std::pair<int, int>, int> levels;
    // try_emplace keeps the first level met for a cell, so one listed again under a later level
    // still belongs to the earlier one.
    for (const auto& [playerLevel, cells] : staticData.InitialCellsData().Levels())
        for (const auto& cell : cells.UnlockedCellsWithContent())
            levels.try_emplace({cell.Coord().x, cell.Coord().y}, playerLevel);
    // The table is captured by value because the landscape view receives this function too and may
    // call it after this method returns. A cell missing from the table counts as level 1, open
    // from the start.
    CloudLandscape::LevelOf levelOf = [levels](Core::Vector2Int cell) {
        auto found = levels.find({cell.x, cell.y});
        return found == levels.end() ? 1 : found->second;
    };
    // Board cells to canvas points, fractions of a cell included.
    Core::Cell* origin = board.CellAt({0, 0});
    // Two neighbours of the origin are enough to measure the grid; without all three cells there
    // is no scale, hence the throw.
    Core::Cell* right = board.CellAt({1, 0});
    Core::Cell* up = board.CellAt({0, 1});
    if (!origin || !right || !up) throw std::logic_error("Board cells");
    CloudLandscapeView::Grid grid;
    grid.Zero = origin->GetTransform().Position();
    // A step is the offset between neighbouring cells: an origin at x 100 with its right neighbour
    // at x 180 gives a step of 80, which also becomes cellSize.
    grid.StepX = right->GetTransform().Position() - grid.Zero;
    grid.StepY = up->GetTransform().Position() - grid.Zero;
    auto canvasAt = [&grid](float x, float y) { return grid.At(x, y); };
    const float cellSize = grid.StepX.Length();
    std::map<int, std::vector<Core::Vector2Int>> areas;

    // The later areas first, so the nearer clouds lie over them.
    const auto& byLevel = staticData.InitialCellsData().Levels();
    for (auto it = byLevel.rbegin(); it != byLevel.rend(); ++it) {
        const int playerLevel = it->first;
        // Level 1 cells are open from the start and need no cloud; levels above the board's
        // maximum have none either.
        if (playerLevel <= 1 || playerLevel > Core::Board::MaxPlayerLevelWithCells) continue;
        // Holds the cells this level is the first to open and the board really has, so no cell
        // falls under two clouds.
        std::vector<Core::Vector2Int> area;
        for (const auto& cell : it->second.UnlockedCellsWithContent())
            if (board.CellAt(cell.Coord()) && levelOf(cell.Coord()) == playerLevel) area.push_back(cell.Coord());
        Engine::RectTransform& cloudRect = Engine::RectTransform::Create("Cloud " + std::to_string(playerLevel), &clouds);
        cloudRect.Stretch();
        Engine::GameObject& cloudObject = cloudRect.GetGameObject();
        // Both clips fade through this group; without it a clearing cloud would only grow.
        cloudObject.AddComponent<Engine::CanvasGroup>();

        // Closed cells take no touches, wherever the puffs happen to lie.
        Engine::RectTransform& cover = Engine::RectTransform::Create("Cover", &cloudObject);
        cover.Stretch();
        for (Core::Vector2Int cell : area) {
            Engine::RectTransform& hit = Engine::RectTransform::Create("Cell", &cover.GetGameObject());
            hit.SetSizeDelta({cellSize, cellSize});
            // The grid yields canvas points, so the position is set directly and not relative to
            // the parent.
            hit.GetTransform().SetPosition(canvasAt(static_cast<float>(cell.x), static_cast<float>(cell.y)));
            Widgets::AddImage(hit.GetGameObject(), "", Engine::Color::Clear(), true);
        }

        // Laid by the landscape view, for the player level of the moment.
        Engine::RectTransform::Create("Puffs", &cloudObject).Stretch();
        // Copied, not moved, because the padlock search below still reads the area.
        areas[playerLevel] = area;

        // The padlock stands where the area meets the board opened before it.
        Core::Vector2Int lockCell = CloudLandscape::PadlockCell(area, playerLevel, levelOf);
        // Created after the cover and the puffs, so it draws over them.
        Engine::RectTransform& label = Engine::RectTransform::Create("Label", &cloudObject);
        label.SetSizeDelta({120, 120});
        label.GetTransform().SetPosition(canvasAt(static_cast<float>(lockCell.x), static_cast<float>(lockCell.y)));
        Engine::RectTransform& padlock = Engine::RectTransform::Create("Padlock", &label.GetGameObject());
        padlock.SetSizeDelta({104, 104});
        // Y grows downwards here: the lock at -14 sits above the plate at 46.
        padlock.GetTransform().SetLocalPosition({0, -14});
        Widgets::AddImage(padlock.GetGameObject(), "UI/padlock").PreserveAspect = true;
        // The level that opens it on a plate under the lock, as the map's buttons show theirs.
        Engine::RectTransform& star = Engine::RectTransform::Create("Star", &label.GetGameObject());
        star.SetSizeDelta({84, 56});
        star.GetTransform().SetLocalPosition({0, 46});
        Widgets::SliceBar(Widgets::AddImage(star.GetGameObject(), "UI/progress_bar_back", Palette::PlateDark), 56);
        Engine::RectTransform& number = Engine::RectTransform::Create("Number", &star.GetGameObject());
        number.Stretch();
        // The text starts empty and is passed to the Cloud together with its level.
        auto& text = Widgets::AddText(number.GetGameObject(), "", "Title", 50, Engine::Color::White());
        text.TextOutline.enabled = true;
        text.TextOutline.color = Engine::Color::Hex(0x5B4632);

        auto& animator = cloudObject.AddComponent<Engine::Animator>();
        animator.SetController(CloudController());
        cloudObject.AddComponent<Core::Cloud>().Construct(playerLevel, &animator, &star.GetGameObject(), &text);
    }

    auto& landscape = clouds.AddComponent<CloudLandscapeView>();
    // The areas are moved away here, so nothing below may read them.
    landscape.Construct(grid, std::move(areas), levelOf);
    landscape.Lay();
    clouds.AddComponent<NextCloudMark>();
    auto& controller = clouds.AddComponent<Core::CloudsController>();
    controller.Construct(level.Icon());
    // Comes after the clouds and the icon are in place, and starts from the saved level.
    controller.SetupOnLevelStart(levelUp.CurrentSavedLevel());
    return controller;
}

} // namespace UI
