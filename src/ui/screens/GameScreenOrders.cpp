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

// The clouds' shadow on the board: the dusk's deep green, see-through.
constexpr Engine::Color CloudShade = Engine::Color(0.08f, 0.12f, 0.1f, 0.35f);
// The outline round the mass: the puffs' dusk violet grey, darkened.
constexpr Engine::Color CloudRim = Engine::Color(0.58f, 0.52f, 0.62f, 1);
// Under the puffs, the middle tone of their dusk grey.
constexpr Engine::Color CloudBed = Engine::Color::Hex(0xBDB3BA);

Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }

std::shared_ptr<const Engine::AnimatorController> CloudController() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip idle;
        idle.length = 4;
        idle.loop = true;
        idle.pose = [](Engine::GameObject& object, float t) {
            float drift = 3 * std::sin(t * 6.2831853f);
            if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1;
            object.GetTransform().SetLocalScale({1, 1});
            if (Engine::GameObject* puffs = object.Find("Puffs")) puffs->GetTransform().SetLocalPosition({drift, 0});
        };
        Engine::AnimationClip clear;
        clear.length = 0.8f;
        clear.pose = [](Engine::GameObject& object, float t) {
            if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1 - t;
            float scale = 1 + 0.3f * t;
            object.GetTransform().SetLocalScale({scale, scale});
        };
        made->AddState("Idle", idle);
        made->AddState(Core::Cloud::ClearTrigger, clear);
        made->AddTrigger(Core::Cloud::ClearTrigger, Engine::AnimatorController::AnyState, Core::Cloud::ClearTrigger);
        return made;
    }();
    return controller;
}

} // namespace

GameScreenOrders::Parts GameScreenOrders::Build(UIScreenGame& screen, Core::Board& board) {
    Core::TaskViewTemplates::RegisterAll();
    Services::ResourceEffectTemplates::RegisterAll();
    Parts parts;
    parts.Level = &BuildLevelView(screen);
    parts.Clouds = &BuildClouds(board, *parts.Level);
    parts.Tasks = &BuildStrip(screen, board);
    return parts;
}

Core::TasksController& GameScreenOrders::BuildStrip(UIScreenGame& screen, Core::Board& board) {
    Engine::GameObject& strip = screen.OrdersStrip();
    Engine::Vector2 size = Engine::RectTransform::Of(strip).Size();

    // The cards scroll, clipped before the orders-window button at the strip's end.
    float viewportWidth = UIScreenGame::OrdersButtonLeft - StripLeft - 12;
    Engine::RectTransform& viewport = Widgets::Box("Scroll", strip, {StripLeft, 0}, {viewportWidth, size.y});
    Widgets::AddImage(viewport.GetGameObject(), "", Engine::Color::Clear(), true);
    viewport.GetGameObject().AddComponent<Engine::RectMask>();
    auto& scroll = viewport.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.Horizontal = true;
    scroll.Vertical = false;

    Engine::RectTransform& content = Widgets::Box("Tasks", viewport.GetGameObject(), {0, 0}, {0, size.y});
    auto& row = content.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 12;
    row.Padding.top = (size.y - Core::TaskViewTemplates::CardHeight) / 2;
    row.FitContent = true;
    scroll.SetContent(&content);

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
    Engine::GameObject* layer = boardObject.Parent() ? boardObject.Parent() : &boardObject;
    Engine::RectTransform& cloudsRect = Engine::RectTransform::Create("Clouds", layer);
    cloudsRect.Stretch();
    Engine::GameObject& clouds = cloudsRect.GetGameObject();
    clouds.SetSiblingIndex(boardObject.SiblingIndex() + 1);
    Engine::RectTransform::ApplyLayoutRecursive(*layer);

    // Which level opens each cell: the landscape and the padlocks follow the table.
    std::map<std::pair<int, int>, int> levels;
    for (const auto& [playerLevel, cells] : staticData.InitialCellsData().Levels())
        for (const auto& cell : cells.UnlockedCellsWithContent())
            levels.try_emplace({cell.Coord().x, cell.Coord().y}, playerLevel);
    CloudLandscape::LevelOf levelOf = [&levels](Core::Vector2Int cell) {
        auto found = levels.find({cell.x, cell.y});
        return found == levels.end() ? 1 : found->second;
    };
    // Board cells to canvas points, fractions of a cell included.
    Core::Cell* origin = board.CellAt({0, 0});
    Core::Cell* right = board.CellAt({1, 0});
    Core::Cell* up = board.CellAt({0, 1});
    if (!origin || !right || !up) throw std::logic_error("Board cells");
    Engine::Vector2 zero = origin->GetTransform().Position();
    Engine::Vector2 stepX = right->GetTransform().Position() - zero;
    Engine::Vector2 stepY = up->GetTransform().Position() - zero;
    auto canvasAt = [&](float x, float y) { return zero + stepX * x + stepY * y; };
    const float cellSize = stepX.Length();

    // The later areas first, so the nearer clouds lie over them.
    const auto& byLevel = staticData.InitialCellsData().Levels();
    for (auto it = byLevel.rbegin(); it != byLevel.rend(); ++it) {
        const int playerLevel = it->first;
        if (playerLevel <= 1 || playerLevel > Core::Board::MaxPlayerLevelWithCells) continue;
        std::vector<Core::Vector2Int> area;
        for (const auto& cell : it->second.UnlockedCellsWithContent())
            if (board.CellAt(cell.Coord()) && levelOf(cell.Coord()) == playerLevel) area.push_back(cell.Coord());
        Engine::RectTransform& cloudRect = Engine::RectTransform::Create("Cloud " + std::to_string(playerLevel), &clouds);
        cloudRect.Stretch();
        Engine::GameObject& cloudObject = cloudRect.GetGameObject();
        cloudObject.AddComponent<Engine::CanvasGroup>();

        // Closed cells take no touches, wherever the puffs happen to lie.
        Engine::RectTransform& cover = Engine::RectTransform::Create("Cover", &cloudObject);
        cover.Stretch();
        for (Core::Vector2Int cell : area) {
            Engine::RectTransform& hit = Engine::RectTransform::Create("Cell", &cover.GetGameObject());
            hit.SetSizeDelta({cellSize, cellSize});
            hit.GetTransform().SetPosition(canvasAt(static_cast<float>(cell.x), static_cast<float>(cell.y)));
            Widgets::AddImage(hit.GetGameObject(), "", Engine::Color::Clear(), true);
        }

        Engine::RectTransform& puffs = Engine::RectTransform::Create("Puffs", &cloudObject);
        puffs.Stretch();
        for (const CloudLandscape::Puff& laid : CloudLandscape::Lay(area, playerLevel, levelOf)) {
            Engine::RectTransform& puff = Engine::RectTransform::Create("Puff", &puffs.GetGameObject());
            puff.SetSizeDelta({laid.Size * cellSize, laid.Size * cellSize});
            puff.GetTransform().SetPosition(canvasAt(laid.X, laid.Y));
            puff.GetTransform().SetLocalRotation(laid.Turn);
            if (laid.Depth == CloudLandscape::Layer::Bed) {
                Widgets::AddImage(puff.GetGameObject(), laid.Shape == CloudLandscape::SquareBed ? "" : "UI/disc", CloudBed);
                continue;
            }
            Engine::Color tint = laid.Depth == CloudLandscape::Layer::Shade ? CloudShade
                                 : laid.Depth == CloudLandscape::Layer::Rim
                                     ? CloudRim
                                     : Engine::Color(laid.Light, laid.Light, laid.Light, 1);
            Widgets::AddImage(puff.GetGameObject(), CloudLandscape::Shapes[laid.Shape], tint).PreserveAspect = true;
        }

        // The padlock stands where the area meets the board opened before it.
        Core::Vector2Int lockCell = CloudLandscape::PadlockCell(area, playerLevel, levelOf);
        Engine::RectTransform& label = Engine::RectTransform::Create("Label", &cloudObject);
        label.SetSizeDelta({120, 120});
        label.GetTransform().SetPosition(canvasAt(static_cast<float>(lockCell.x), static_cast<float>(lockCell.y)));
        Widgets::AddImage(label.GetGameObject(), "UI/padlock", Engine::Color(1, 1, 1, 0.95f)).PreserveAspect = true;
        Engine::RectTransform& star = Engine::RectTransform::Create("Star", &label.GetGameObject());
        star.SetSizeDelta({80, 60});
        star.GetTransform().SetLocalPosition({0, 30});
        auto& text = Widgets::AddText(star.GetGameObject(), "", "Title", 52, Engine::Color::White());
        text.TextOutline.enabled = true;
        text.TextOutline.color = Engine::Color::Hex(0x5B4632);

        auto& animator = cloudObject.AddComponent<Engine::Animator>();
        animator.SetController(CloudController());
        cloudObject.AddComponent<Core::Cloud>().Construct(playerLevel, &animator, &star.GetGameObject(), &text);
    }

    clouds.AddComponent<NextCloudMark>();
    auto& controller = clouds.AddComponent<Core::CloudsController>();
    controller.Construct(level.Icon());
    controller.SetupOnLevelStart(levelUp.CurrentSavedLevel());
    return controller;
}

} // namespace UI
