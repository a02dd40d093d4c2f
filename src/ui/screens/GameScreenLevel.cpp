#include "ui/screens/GameScreenLevel.h"

#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include "core/characters/BulletsEarnEffectPrefab.h"
#include "core/characters/CharacterAnim.h"
#include "core/characters/CharacterClickHandler.h"
#include "core/characters/CharacterController.h"
#include "core/characters/CharactersLevel.h"
#include "core/characters/Zombie.h"
#include "core/characters/ZombieHP.h"
#include "core/characters/ZombiePictures.h"
#include "core/characters/ZombieSpawner.h"
#include "core/levels/LevelMediator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/device/StdRandom.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CharacterConfig.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/hud/LevelUpView.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowCharactersInfo.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/IWindowsService.h"

#include <cctype>
#include <cmath>

namespace UI {

namespace {

constexpr Engine::Color HealthRed = Engine::Color::Hex(0xC8423B);
constexpr Engine::Color HealthBack = Engine::Color::Hex(0x3A1E1C);
constexpr float Tau = 6.2831853f;
constexpr float ZombieBoxSize = 300;

constexpr unsigned SceneRandomSeed = 20240611u;

// The scene's shots and attacks draw from a stream of their own, one per run: decoration
// must not change where the board's rewards land.
struct SceneRandom {
    Engine::StdRandom Random{SceneRandomSeed};
};

Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }

void Offset(Engine::GameObject& root, const char* child, Engine::Vector2 offset, float rotation = 0, float scale = 1) {
    if (Engine::GameObject* rig = root.Find(child)) {
        // Anchored, so the layout keeps the offset instead of resetting it.
        auto& rect = Engine::RectTransform::Of(*rig);
        rect.SetAnchoredPosition(offset);
        rect.ApplyLayout();
        rig->GetTransform().SetLocalRotation(rotation);
        rig->GetTransform().SetLocalScale({scale, scale});
    }
}

void ShowFlash(Engine::GameObject& root, bool shown) {
    if (Engine::GameObject* flash = root.Find("Rig/Flash")) flash->SetActive(shown);
}

std::shared_ptr<const Engine::AnimatorController> SurvivorController() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip idle;
        idle.length = 2;
        idle.loop = true;
        idle.pose = [](Engine::GameObject& o, float t) {
            ShowFlash(o, false);
            Offset(o, "Rig", {0, -4 * std::abs(std::sin(t * Tau / 2))}, 0, 1 + 0.015f * std::sin(t * Tau));
        };
        Engine::AnimationClip shootStraight;
        shootStraight.length = 0.6f;
        shootStraight.pose = [](Engine::GameObject& o, float t) {
            ShowFlash(o, t > 0.1f && t < 0.45f);
            float kick = t < 0.2f ? t / 0.2f : 1 - (t - 0.2f) / 0.8f;
            Offset(o, "Rig", {-14 * kick, 0}, 4 * kick);
        };
        Engine::AnimationClip shootHigh;
        shootHigh.length = 0.7f;
        shootHigh.pose = [](Engine::GameObject& o, float t) {
            ShowFlash(o, (t > 0.1f && t < 0.25f) || (t > 0.4f && t < 0.55f));
            float kick = std::abs(std::sin(t * Tau));
            Offset(o, "Rig", {-8 * kick, -6 * kick}, 8 * kick);
        };
        Engine::AnimationClip cheer;
        cheer.length = 0.8f;
        cheer.pose = [](Engine::GameObject& o, float t) {
            ShowFlash(o, false);
            float jump = std::sin(t * Tau / 2);
            Offset(o, "Rig", {0, -60 * jump}, 0, 1 + 0.15f * jump);
        };
        made->AddState("Idle", idle);
        made->AddState("ShootStraight", shootStraight);
        made->AddState("ShootHigh", shootHigh);
        made->AddState("OrderComplete", cheer);
        made->SetDefaultState("Idle");
        for (const char* state : {"ShootStraight", "ShootHigh", "OrderComplete"}) {
            made->AddTrigger(state, Engine::AnimatorController::AnyState, state);
            made->SetNextState(state, "Idle");
        }
        return made;
    }();
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> ZombieController() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip idle;
        idle.length = 2.6f;
        idle.loop = true;
        idle.pose = [](Engine::GameObject& o, float t) {
            Offset(o, "Rig", {3 * std::sin(t * Tau), 0}, 3 * std::sin(t * Tau));
            if (auto* group = o.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1;
        };
        Engine::AnimationClip attack;
        attack.length = 0.8f;
        attack.pose = [](Engine::GameObject& o, float t) {
            float lunge = t < 0.35f ? t / 0.35f : 1 - (t - 0.35f) / 0.65f;
            Offset(o, "Rig", {-60 * lunge, -10 * lunge}, 10 * lunge, 1 + 0.1f * lunge);
        };
        Engine::AnimationClip death;
        death.length = 0.9f;
        death.pose = [](Engine::GameObject& o, float t) {
            Offset(o, "Rig", {30 * t, 50 * t}, -80 * t, 1 - 0.2f * t);
            if (auto* group = o.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1 - 0.6f * t;
        };
        made->AddState("Idle", idle);
        made->AddState(Core::Zombie::AttackTrigger, attack);
        made->AddState(Core::Zombie::DeathTrigger, death);
        made->SetDefaultState("Idle");
        made->AddTrigger(Core::Zombie::AttackTrigger, "Idle", Core::Zombie::AttackTrigger);
        made->SetNextState(Core::Zombie::AttackTrigger, "Idle");
        made->AddTrigger(Core::Zombie::DeathTrigger, Engine::AnimatorController::AnyState, Core::Zombie::DeathTrigger);
        return made;
    }();
    return controller;
}

Engine::GameObject& BuildZombie(Engine::GameObject* parent, const std::string& picture) {
    Engine::RectTransform& root = Engine::RectTransform::Create("Zombie", parent);
    root.Place({0.5f, 1}, {20, -ZombieBoxSize / 2}, {ZombieBoxSize, ZombieBoxSize});
    Engine::GameObject& object = root.GetGameObject();
    object.AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform& shadow = Widgets::Box("Shadow", object, {50, ZombieBoxSize - 40}, {200, 34});
    Widgets::AddImage(shadow.GetGameObject(), "UI/cell_dark", Engine::Color(0, 0, 0, 0.35f));
    Engine::RectTransform& rig = Engine::RectTransform::Create("Rig", &object);
    rig.Stretch();
    Engine::RectTransform& body = Widgets::Box("Body", rig.GetGameObject(), {30, 50}, {240, 240});
    Widgets::AddImage(body.GetGameObject(), picture).PreserveAspect = true;

    Engine::RectTransform& bar = Widgets::Box("HealthBar", object, {30, 0}, {240, 36});
    Widgets::SliceBar(Widgets::AddImage(bar.GetGameObject(), "UI/progress_bar_back", HealthBack), 36);
    Engine::RectTransform& fillRect = Widgets::Box("Fill", bar.GetGameObject(), {4, 4}, {232, 28});
    auto& fill = Widgets::AddImage(fillRect.GetGameObject(), "UI/progress_bar_fill", HealthRed);
    fill.ImageType = Engine::Image::Type::Filled;
    fill.Method = Engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(1);
    Widgets::SliceBar(fill, 28);
    auto& hp = bar.GetGameObject().AddComponent<Core::ZombieHP>();
    hp.Construct(fill);

    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(ZombieController());
    object.AddComponent<Core::Zombie>().Setup(hp, animator);
    return object;
}

Engine::GameObject& BuildEarnEffect(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("BulletsEarnEffect", parent);
    root.Place({0.5f, 0}, {0, 0}, {170, 70});
    Engine::GameObject& object = root.GetGameObject();
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    Widgets::AddImage(Widgets::Box("Icon", object, {0, 5}, {60, 60}).GetGameObject(), "UI/Icons/ammunition").PreserveAspect =
        true;
    auto& plus =
        Widgets::AddText(Widgets::Box("Plus", object, {58, 0}, {30, 70}).GetGameObject(), "+", "Title", 54, Palette::Bullets);
    plus.TextOutline.enabled = true;
    plus.TextOutline.color = Palette::PanelBorder;
    auto& text =
        Widgets::AddText(Widgets::Box("Amount", object, {86, 0}, {84, 70}).GetGameObject(), "", "Title", 58, Palette::Bullets);
    text.TextOutline.enabled = true;
    text.TextOutline.color = Palette::PanelBorder;
    object.AddComponent<Core::BulletsEarnEffectPrefab>().Construct(text);
    // Rises and fades out well before it is removed.
    Engine::Tweens::MoveAnchored(root, root.AnchoredPosition() + Engine::Vector2{0, -90}, 1.4f);
    Engine::Tweens::Fade(group, 0, 0.6f)->SetDelay(1.2f);
    return object;
}

} // namespace

void GameScreenLevel::RegisterTemplates() {
    if (!Engine::Templates::Has(BulletsEarnEffect)) Engine::Templates::Register(BulletsEarnEffect, &BuildEarnEffect);
    const Services::GameLevelsDB& levels = Registry().Require<Services::IStaticDataProvider>().GameLevelsDB();
    int count = std::max(1, levels.TotalLevelsCount());
    for (int level = 1; level <= count; ++level) {
        std::string path = Core::ZombieSpawner::TemplatePrefix + std::to_string(level);
        if (Engine::Templates::Has(path)) continue;
        std::string picture = Core::ZombiePictures::Picture(Core::ZombiePictures::ZombieNumberForLevel(levels, level));
        Engine::Templates::Register(
            path, [picture](Engine::GameObject* parent) -> Engine::GameObject& { return BuildZombie(parent, picture); });
    }
}

GameScreenLevel::Parts GameScreenLevel::Build(UIScreenGame& screen, Core::Board& board, const GameScreenOrders::Parts& orders,
                                              Engine::IRandom&) {
    Engine::IRandom& random = Infrastructure::GameContext::Current().State<SceneRandom>().Random;
    RegisterTemplates();
    Parts parts;
    parts.Characters = &BuildSurvivors(screen, random);
    parts.ZombieSpawner = &BuildZombieSpawner(screen, random);

    auto& mediator = screen.GetGameObject().AddComponent<Core::LevelMediator>();
    Core::LevelMediator::Parts levelParts;
    levelParts.Board = &board;
    levelParts.Tasks = orders.Tasks;
    levelParts.Clouds = orders.Clouds;
    levelParts.Characters = parts.Characters;
    levelParts.ZombieSpawner = parts.ZombieSpawner;
    mediator.Construct(levelParts);
    parts.Mediator = &mediator;
    ConnectLevelFlow(mediator);

    Engine::RectTransform::ApplyLayoutRecursive(screen.BattleScene());
    mediator.StartLevel();
    return parts;
}

// The level flow decides when; the screen holds the touches and opens the window. The
// services outlive the mediator, to which the listeners are tied.
void GameScreenLevel::ConnectLevelFlow(Core::LevelMediator& mediator) {
    auto& touchLocker = Registry().Require<TovaneUIManagement::ITouchLocker>();
    mediator.TouchLockRequested.Add(
        [&touchLocker](bool locked) {
            if (locked)
                touchLocker.Lock();
            else
                touchLocker.Unlock();
        },
        mediator.Life());
    auto& windows = Registry().Require<TovaneUIManagement::IWindowsService>();
    mediator.CompleteWindowRequested.Add(
        [&windows](Core::TasksController* tasks) { windows.OpenInCurrentLayer<WindowOrdersCompleted>(tasks); }, mediator.Life());
}

Core::CharactersLevel& GameScreenLevel::BuildSurvivors(UIScreenGame& screen, Engine::IRandom& random) {
    auto& staticData = Registry().Require<Services::IStaticDataProvider>();
    auto& progress = Registry().Require<Services::IPersistantProgressService>();
    Engine::GameObject* holder = screen.BattleScene().Find("Survivors");
    if (!holder) holder = &Widgets::Box("Survivors", screen.BattleScene(), {20, 20}, {520, 320}).GetGameObject();
    auto* windows = Registry().Single<TovaneUIManagement::IWindowsService>();
    auto& row = holder->AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 0;
    row.ChildAlignment = Engine::TextAnchor::LowerCenter;

    for (const Services::CharacterConfig& config : staticData.CharactersDB().CharacterConfigs()) {
        Engine::RectTransform& root = Widgets::Box(config.Name(), *holder, {0, 0}, {SurvivorWidth, SurvivorHeight});
        Engine::GameObject& object = root.GetGameObject();
        // Inactive until the level says who takes part.
        object.SetActive(false);
        Engine::RectTransform& shadow = Widgets::Box("Shadow", object, {25, SurvivorHeight - 44}, {120, 26});
        Widgets::AddImage(shadow.GetGameObject(), "UI/cell_dark", Engine::Color(0, 0, 0, 0.35f));
        Engine::RectTransform& rig = Engine::RectTransform::Create("Rig", &object);
        rig.Stretch();
        Engine::RectTransform& body = Widgets::Box("Body", rig.GetGameObject(), {10, 50}, {150, 150});
        Widgets::AddImage(body.GetGameObject(), config.Name()).PreserveAspect = true;
        Engine::RectTransform& flash = Widgets::Box("Flash", rig.GetGameObject(), {140, 110}, {40, 40});
        Widgets::AddImage(flash.GetGameObject(), "UI/Icons/level_star", Engine::Color(1, 0.85f, 0.3f, 1)).PreserveAspect = true;
        flash.GetGameObject().SetActive(false);
        auto& name = Widgets::AddText(Widgets::Box("Name", object, {0, SurvivorHeight - 50}, {SurvivorWidth, 46}).GetGameObject(),
                                      "", "Title", 38, Palette::TextLight);
        LocalizeService::UILocalization::Add(name, LocalizeService::TextKeys::CharacterDescriptionPrefix + config.Name() +
                                                       LocalizeService::TextKeys::CharacterNameSuffix);
        name.TextOutline.enabled = true;
        name.TextOutline.color = Engine::Color(0, 0, 0, 0.8f);
        Engine::GameObject& spawn = Widgets::Box("BulletsSpawnPoint", object, {SurvivorWidth / 2, 30}, {0, 0}).GetGameObject();
        // A tap on a survivor tells who they are; scripts name them survivor-1, ... from the left.
        if (windows) {
            Widgets::AddImage(object, "", Engine::Color::Clear(), true);
            object.AddComponent<Core::CharacterClickHandler>([windows] { windows->OpenInCurrentLayer<WindowCharactersInfo>(); });
            auto& target = object.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Control, "survivor");
            target.Numbered = true;
        }

        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(SurvivorController());
        auto& anim = object.AddComponent<Core::CharacterAnim>();
        anim.Construct(animator, {"ShootStraight", "ShootHigh"}, "OrderComplete");
        object.AddComponent<Core::CharacterController>().Construct(config.Name(), anim, spawn, BulletsEarnEffect, random);
    }
    auto& characters = holder->AddComponent<Core::CharactersLevel>();
    characters.Construct(random, progress, staticData);
    return characters;
}

Core::ZombieSpawner& GameScreenLevel::BuildZombieSpawner(UIScreenGame& screen, Engine::IRandom& random) {
    auto& progress = Registry().Require<Services::IPersistantProgressService>();
    Engine::GameObject* holder = screen.BattleScene().Find("Zombie");
    if (!holder) holder = &Widgets::Box("Zombie", screen.BattleScene(), {620, 20}, {440, 320}).GetGameObject();
    auto& spawner = holder->AddComponent<Core::ZombieSpawner>();
    spawner.Construct(random, progress);
    return spawner;
}

} // namespace UI
