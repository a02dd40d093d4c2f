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
#include "ui/screens/UIScreenGame.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IWindowsService.h"

#include <cmath>

namespace UI {

namespace {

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
    Core::TaskViewTemplates::RegisterAll(Widgets::ClaimButtonTouches);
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

    for (const auto& [playerLevel, cells] : staticData.InitialCellsData().Levels()) {
        if (playerLevel <= 1 || playerLevel > Core::Board::MaxPlayerLevelWithCells) continue;
        Engine::RectTransform& cloudRect = Engine::RectTransform::Create("Cloud " + std::to_string(playerLevel), &clouds);
        cloudRect.Stretch();
        Engine::GameObject& cloudObject = cloudRect.GetGameObject();
        cloudObject.AddComponent<Engine::CanvasGroup>();
        Engine::RectTransform& puffs = Engine::RectTransform::Create("Puffs", &cloudObject);
        puffs.Stretch();

        // One puff per closed cell; the label sits on the cell nearest the area's middle.
        Engine::Vector2 sum;
        const auto& list = cells.UnlockedCellsWithContent();
        for (const auto& cell : list) {
            Core::Cell* boardCell = board.CellAt(cell.Coord());
            if (!boardCell) continue;
            Engine::RectTransform& puff = Engine::RectTransform::Create("Puff", &puffs.GetGameObject());
            puff.SetSizeDelta({CloudSize, CloudSize});
            puff.GetTransform().SetPosition(boardCell->GetTransform().Position());
            // Closed cells take no touches.
            Widgets::AddImage(puff.GetGameObject(), "UI/cloud", Engine::Color::White(), true).PreserveAspect = true;
            sum += boardCell->GetTransform().Position();
        }
        Engine::Vector2 middle = list.empty() ? Engine::Vector2{} : sum / static_cast<float>(list.size());
        Engine::Vector2 labelAt = middle;
        float best = -1;
        for (const auto& cell : list)
            if (Core::Cell* boardCell = board.CellAt(cell.Coord())) {
                Engine::Vector2 d = boardCell->GetTransform().Position() - middle;
                float distance = d.x * d.x + d.y * d.y;
                if (best < 0 || distance < best) {
                    best = distance;
                    labelAt = boardCell->GetTransform().Position();
                }
            }
        Engine::RectTransform& label = Engine::RectTransform::Create("Label", &cloudObject);
        label.SetSizeDelta({120, 120});
        label.GetTransform().SetPosition(labelAt);
        Widgets::AddImage(label.GetGameObject(), "UI/padlock", Engine::Color(1, 1, 1, 0.9f)).PreserveAspect = true;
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

    auto& controller = clouds.AddComponent<Core::CloudsController>();
    controller.Construct(level.Icon());
    controller.SetupOnLevelStart(levelUp.CurrentSavedLevel());
    return controller;
}

} // namespace UI
