/*
 * Fills the battle band of the game screen with the survivors, the zombie's spawner and the
 * backdrop, then connects the level flow and starts the level. Build first registers the templates
 * for zombies, shots and floating numbers, because the characters are given only template names to
 * create them from. The animation clips are pose functions that find parts by path, such as
 * "Rig/Weapon/Flash" or "Rig/Burst", so the names used when a figure is built and those in the
 * clips must change together. Survivors and spawner share one random stream, apart from the
 * board's.
 */
#include "ui/screens/GameScreenLevel.h"

#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include "core/characters/BattleTiming.h"
#include "core/characters/BulletsEarnEffectPrefab.h"
#include "core/characters/CharacterAnim.h"
#include "core/characters/CharacterClickHandler.h"
#include "core/characters/CharacterController.h"
#include "core/characters/CharactersLevel.h"
#include "core/characters/DamageNumberEffect.h"
#include "core/characters/Zombie.h"
#include "core/characters/ZombieHP.h"
#include "core/characters/ZombiePictures.h"
#include "core/characters/ZombieSpawner.h"
#include "core/levels/LevelMediator.h"
#include "data/progress/GameStateProgress.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/device/StdRandom.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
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

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace UI {

namespace {

constexpr Engine::Color HealthRed = Engine::Color::Hex(0xC8423B);
constexpr Engine::Color HealthBack = Engine::Color::Hex(0x3A1E1C);
constexpr Engine::Color HealthTrail = Engine::Color::Hex(0xF2C1A0);
constexpr Engine::Color DamageColour = Engine::Color::Hex(0xFF6A4D);
constexpr float Tau = 6.2831853f;
constexpr float ZombieBoxSize = 300;

// The seed is fixed, so the same calls in the same order give the same scene in each run.
constexpr unsigned SceneRandomSeed = 20240611u;

// The scene's shots and attacks draw from a stream of their own, one per run: decoration
// must not change where the board's rewards land.
struct SceneRandom {
    Engine::StdRandom Random{SceneRandomSeed};
};

Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }

// Sets the whole pose rather than adding to it: a rotation or scale left out goes back to 0 or 1,
// so a clip must give everything in one call. Negative y lifts the part, as canvas y grows
// downwards. A figure without the child is left alone.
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
    if (Engine::GameObject* flash = root.Find("Rig/Weapon/Flash")) flash->SetActive(shown);
}

// The gun hangs at the survivor's side and comes up to point at the zombie.
constexpr float WeaponRest = 35;
// Both angles are for the weapon holder, whose picture is already turned to point along it at 0.
constexpr float WeaponAim = 0;

// Blends from rest to aim: raised 0 gives 35 degrees, 0.5 gives 17.5 and 1 gives 0. The kick is
// taken off afterwards, so a raised gun with a kick of 8 turns past the aim to -8.
void PointWeapon(Engine::GameObject& root, float raised, float kick = 0) {
    if (Engine::GameObject* weapon = root.Find("Rig/Weapon"))
        weapon->GetTransform().SetLocalRotation(WeaponRest + (WeaponAim - WeaponRest) * raised - kick);
}

// Eases in and out with no jolt at either end: 0.25 gives about 0.16 and 0.5 gives 0.5. The clamp
// lets callers pass a time that has run past its span.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The resting sway, a loop of its own: the one clip that plays while nothing happens.
Engine::AnimationClip SurvivorSway() {
    Engine::AnimationClip idle;
    idle.length = 2;
    idle.loop = true;
    // Flash and gun are put back on each frame, since a shot cut short by another trigger could
    // leave them lit or raised.
    idle.pose = [](Engine::GameObject& o, float t) {
        ShowFlash(o, false);
        PointWeapon(o, 0);
        // The bob rises 4 units once per loop, at t = 0.5, while the scale swings between 0.985
        // and 1.015. Both are back at their start when t reaches 1, so the loop has no visible
        // seam.
        Offset(o, "Rig", {0, -4 * std::abs(std::sin(t * Tau / 2))}, 0, 1 + 0.015f * std::sin(t * Tau));
    };
    return idle;
}

// A shot now and then: the gun comes up and fires as its sound plays
// (CharacterController::ShotSoundDelay), then goes down.
Engine::AnimationClip SurvivorShot(float length, bool twice) {
    Engine::AnimationClip clip;
    clip.length = length;
    clip.pose = [length, twice](Engine::GameObject& o, float t) {
        // A pose gets t as a share of the clip, from 0 to 1; seconds are needed here to meet the
        // sound's delay whatever the clip's length.
        float time = t * length;
        constexpr float fire = Core::CharacterController::ShotSoundDelay;
        // Each flash lasts a tenth of a second, the second one 0.2 s after the first. In the 1.1 s
        // clip the gun starts down at 0.9 s, so a sound delay above 0.6 s would push the second
        // flash into the lowering.
        bool flash = (time >= fire && time < fire + 0.1f) || (twice && time >= fire + 0.2f && time < fire + 0.3f);
        ShowFlash(o, flash);
        float down = length - 0.2f;
        // The gun rises until the shot, holds, and sinks over the last 0.2 s, so it is at rest
        // again when Idle takes over.
        float raised = time < fire ? Smooth(time / fire) : (time > down ? 1 - Smooth((time - down) / 0.2f) : 1);
        PointWeapon(o, raised, flash ? 8.0f : 0.0f);
        Offset(o, "Rig", {flash ? -8.0f : 0.0f, 0}, -2 * raised);
    };
    return clip;
}

// A claimed order: the survivor aims at the zombie, fires at BattleTiming::AimTime (when
// the shot leaves), takes the recoil and then hops for joy.
constexpr float VolleyLength = 1.1f;

Engine::AnimationClip SurvivorVolley() {
    Engine::AnimationClip clip;
    clip.length = VolleyLength;
    clip.pose = [](Engine::GameObject& o, float t) {
        float time = t * VolleyLength;
        constexpr float fire = Core::BattleTiming::AimTime;
        // The gun starts down at 0.7 s and rests at 0.9 s. AimTime has to stay below 0.7 s for the
        // shot to leave a fully raised gun.
        float raised = time < fire ? Smooth(time / fire) : (time > 0.7f ? 1 - Smooth((time - 0.7f) / 0.2f) : 1);
        // Full at the shot and gone a quarter of a second later. With the gun still raised, the
        // rig's x goes from 8 just before the shot to -14 at it, and passes -3 after 0.125 s, when
        // recoil is 0.5.
        float recoil = time >= fire ? std::max(0.0f, 1 - (time - fire) / 0.25f) : 0;
        ShowFlash(o, time >= fire && time < fire + 0.12f);
        PointWeapon(o, raised, 14 * recoil);
        float lean = raised * (1 - recoil);
        // Half a sine wave from 0.65 s to 1.1 s, highest at 0.875 s with the rig 50 units up and a
        // tenth larger. It lands exactly at VolleyLength; a shorter clip would cut the hop in
        // mid-air.
        float hop = time > 0.65f ? std::sin(std::min(1.0f, (time - 0.65f) / 0.45f) * Tau / 2) : 0;
        Offset(o, "Rig", {8 * lean - 14 * recoil, -50 * hop}, -3 * lean, 1 + 0.1f * hop);
    };
    return clip;
}

std::shared_ptr<const Engine::AnimatorController> SurvivorController() {
    // Made once and shared by all survivors, so the clips may keep nothing about one figure; each
    // pose works on the object it is handed.
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->AddState("Idle", SurvivorSway());
        made->AddState("ShootStraight", SurvivorShot(0.9f, false));
        made->AddState("ShootHigh", SurvivorShot(1.1f, true));
        made->AddState("OrderComplete", SurvivorVolley());
        made->SetDefaultState("Idle");
        // Each of these can cut into whatever is playing and falls back to Idle when done. Trigger
        // and state share one name, which BuildSurvivors passes on to CharacterAnim.
        for (const char* state : {"ShootStraight", "ShootHigh", "OrderComplete"}) {
            made->AddTrigger(state, Engine::AnimatorController::AnyState, state);
            made->SetNextState(state, "Idle");
        }
        return made;
    }();
    return controller;
}

void TintBody(Engine::GameObject& root, Engine::Color color) {
    if (Engine::GameObject* body = root.Find("Rig/Body"))
        if (auto* image = body->GetComponent<Engine::Image>()) image->SetColor(color);
}

// Takes the burst's own progress; anything outside 0 up to 1 hides it, which is why other clips
// pass -1. It grows quickly at first and fades late: at t = 0.25 the scale is 0.85 and the opacity
// still about 0.94.
void ShowBurst(Engine::GameObject& root, float t) {
    Engine::GameObject* burst = root.Find("Rig/Burst");
    if (!burst) return;
    burst->SetActive(t >= 0 && t < 1);
    if (t < 0 || t >= 1) return;
    float scale = 0.5f + 0.7f * std::sqrt(t);
    burst->GetTransform().SetLocalScale({scale, scale});
    if (auto* image = burst->GetComponent<Engine::Image>()) image->SetColor(Engine::Color(1, 1, 1, 1 - t * t));
}

std::shared_ptr<const Engine::AnimatorController> ZombieController() {
    // One controller serves every zombie, whichever picture it wears.
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip idle;
        idle.length = 2.6f;
        idle.loop = true;
        // Besides swaying, this clears the tint, burst and fading that a hit or a death may have
        // left.
        idle.pose = [](Engine::GameObject& o, float t) {
            Offset(o, "Rig", {3 * std::sin(t * Tau), 0}, 3 * std::sin(t * Tau));
            TintBody(o, Engine::Color::White());
            ShowBurst(o, -1);
            if (auto* group = o.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1;
        };
        Engine::AnimationClip attack;
        attack.length = 0.8f;
        attack.pose = [](Engine::GameObject& o, float t) {
            TintBody(o, Engine::Color::White());
            ShowBurst(o, -1);
            // The lunge peaks at 0.35 of the clip, 0.28 s in, and takes the rest of the time to
            // draw back. Negative x carries the zombie left, towards the survivors.
            float lunge = t < 0.35f ? t / 0.35f : 1 - (t - 0.35f) / 0.65f;
            Offset(o, "Rig", {-60 * lunge, -10 * lunge}, 10 * lunge, 1 + 0.1f * lunge);
        };
        Engine::AnimationClip death;
        death.length = 0.9f;
        death.pose = [](Engine::GameObject& o, float t) {
            TintBody(o, Engine::Color(1, 1 - 0.3f * t, 1 - 0.3f * t, 1));
            ShowBurst(o, -1);
            // The body tips over while sliding right and down, and ends at 0.8 of its size. The
            // fade below stops at 0.4, so the fallen zombie remains visible.
            Offset(o, "Rig", {30 * t, 50 * t}, -80 * t, 1 - 0.2f * t);
            if (auto* group = o.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1 - 0.6f * t;
        };
        // A shot lands: a burst, a red flash and a knock back.
        Engine::AnimationClip hit;
        hit.length = 0.5f;
        hit.pose = [](Engine::GameObject& o, float t) {
            // The knock peaks after 0.075 s and eases off over the rest of the half second. It
            // pushes right, away from the survivors, and drives the tint as well, so the red fades
            // as the body returns.
            float knock = t < 0.15f ? t / 0.15f : 1 - (t - 0.15f) / 0.85f;
            Offset(o, "Rig", {28 * knock, -6 * knock}, 9 * knock, 1 - 0.05f * knock);
            TintBody(o, Engine::Color(1, 1 - 0.55f * knock, 1 - 0.6f * knock, 1));
            // The burst runs faster than the clip and is over after 0.35 s, before the zombie is
            // back in place.
            ShowBurst(o, t / 0.7f);
            if (auto* group = o.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1;
        };
        made->AddState("Idle", idle);
        made->AddState(Core::Zombie::AttackTrigger, attack);
        made->AddState(Core::Zombie::HitTrigger, hit);
        made->AddState(Core::Zombie::DeathTrigger, death);
        made->SetDefaultState("Idle");
        // An attack starts only from Idle, so it never cuts off a hit or a death. Hits and deaths
        // may interrupt any state.
        made->AddTrigger(Core::Zombie::AttackTrigger, "Idle", Core::Zombie::AttackTrigger);
        made->SetNextState(Core::Zombie::AttackTrigger, "Idle");
        made->AddTrigger(Core::Zombie::HitTrigger, Engine::AnimatorController::AnyState, Core::Zombie::HitTrigger);
        made->SetNextState(Core::Zombie::HitTrigger, "Idle");
        // Death is given no next state, unlike attack and hit, so nothing here leads from it back
        // to Idle.
        made->AddTrigger(Core::Zombie::DeathTrigger, Engine::AnimatorController::AnyState, Core::Zombie::DeathTrigger);
        return made;
    }();
    return controller;
}

Engine::GameObject& BuildZombie(Engine::GameObject* parent, const std::string& picture) {
    Engine::RectTransform& root = Engine::RectTransform::Create("Zombie", parent);
    // The box hangs from the middle of the parent's lower edge; raising it by half its size stands
    // its foot on that edge.
    root.Place({0.5f, 1}, {20, -ZombieBoxSize / 2}, {ZombieBoxSize, ZombieBoxSize});
    Engine::GameObject& object = root.GetGameObject();
    object.AddComponent<Engine::CanvasGroup>();
    // The shadow belongs to the root and not to the rig, so it stays on the ground while the clips
    // move the body.
    Engine::RectTransform& shadow = Widgets::Box("Shadow", object, {50, ZombieBoxSize - 40}, {200, 34});
    Widgets::AddImage(shadow.GetGameObject(), "UI/cell_dark", Engine::Color(0, 0, 0, 0.35f));
    Engine::RectTransform& rig = Engine::RectTransform::Create("Rig", &object);
    rig.Stretch();
    Engine::RectTransform& body = Widgets::Box("Body", rig.GetGameObject(), {30, 50}, {240, 240});
    Widgets::AddImage(body.GetGameObject(), picture).PreserveAspect = true;
    // Made after the body to be drawn over it, and inside the rig so that it follows the knock
    // back.
    Engine::RectTransform& burst = Engine::RectTransform::Create("Burst", &rig.GetGameObject());
    burst.Place({0, 0}, {135, 150}, {150, 150});
    Widgets::AddImage(burst.GetGameObject(), GameScreenLevel::HitPicture).PreserveAspect = true;
    burst.GetGameObject().SetActive(false);

    Engine::RectTransform& bar = Widgets::Box("HealthBar", object, {30, 0}, {240, 36});
    Widgets::SliceBar(Widgets::AddImage(bar.GetGameObject(), "UI/progress_bar_back", HealthBack), 36);
    // What a hit took stays pale for a moment, then drains.
    Engine::RectTransform& trailRect = Widgets::Box("Trail", bar.GetGameObject(), {4, 4}, {232, 28});
    auto& trail = Widgets::AddImage(trailRect.GetGameObject(), "UI/progress_bar_fill", HealthTrail);
    trail.ImageType = Engine::Image::Type::Filled;
    trail.Method = Engine::Image::FillMethod::Horizontal;
    trail.SetFillAmount(1);
    Widgets::SliceBar(trail, 28);
    // Fills the same box as the trail and comes after it, so the pale part shows only where the
    // red has already shrunk. The inset of 4 on each side turns the bar's 240 by 36 into 232 by
    // 28.
    Engine::RectTransform& fillRect = Widgets::Box("Fill", bar.GetGameObject(), {4, 4}, {232, 28});
    auto& fill = Widgets::AddImage(fillRect.GetGameObject(), "UI/progress_bar_fill", HealthRed);
    fill.ImageType = Engine::Image::Type::Filled;
    fill.Method = Engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(1);
    Widgets::SliceBar(fill, 28);
    auto& hp = bar.GetGameObject().AddComponent<Core::ZombieHP>();
    hp.Construct(fill, &trail);

    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(ZombieController());
    // The damage number is passed by template name, so RegisterTemplates has to run before a hit
    // needs one.
    object.AddComponent<Core::Zombie>().Setup(hp, animator, GameScreenLevel::DamageNumber);
    return object;
}

// The damage a shot did, jumping off the zombie and fading.
Engine::GameObject& BuildDamageNumber(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("DamageNumber", parent);
    root.Place({0, 0}, {50, 150}, {170, 80});
    Engine::GameObject& object = root.GetGameObject();
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    // The text is empty here; DamageNumberEffect holds it and is the way the amount gets in.
    auto& text = Widgets::AddText(object, "", "Title", 72, DamageColour);
    text.TextOutline.enabled = true;
    text.TextOutline.color = Engine::Color::Hex(0x2B1D12);
    object.AddComponent<Core::DamageNumberEffect>().Construct(text);
    object.GetTransform().SetLocalScale({0.6f, 0.6f});
    Engine::Tweens::Scale(object.GetTransform(), 1, 0.18f)->SetEase(Engine::Ease::OutBack);
    Engine::Tweens::MoveAnchored(root, root.AnchoredPosition() + Engine::Vector2{-15, -40}, 0.9f)
        ->SetEase(Engine::Ease::OutCubic);
    // The fade waits for the pop and most of the drift, then ends at 0.95 s, just before the
    // number is destroyed at 1 s.
    Engine::Tweens::Fade(group, 0, 0.35f)->SetDelay(0.6f);
    Engine::GameObject* shown = &object;
    // The call keeps a plain pointer, so it is tied to the object it will destroy and not left to
    // run on its own.
    Engine::Tweens::DelayedCall(1, [shown] { Engine::GameObject::Destroy(shown); })->SetTarget(object);
    return object;
}

// A shot in flight; its position is its bright head.
Engine::GameObject& BuildShot(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("Shot", parent);
    // The pivot lies at 0.86 of the width, about 103 of 120 units from the left, where the head is
    // drawn. Moving the shot to a point therefore puts the head there and leaves the tail behind.
    root.Place({0, 0}, {0, 0}, {120, 30}, {0.86f, 0.5f});
    Widgets::AddImage(root.GetGameObject(), GameScreenLevel::ShotPicture);
    return root.GetGameObject();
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
    // The fade overlaps the end of the rise and finishes at 1.8 s. The removal is not set up here,
    // so the effect has to live at least that long to fade fully.
    Engine::Tweens::Fade(group, 0, 0.6f)->SetDelay(1.2f);
    return object;
}

} // namespace

void GameScreenLevel::RegisterTemplates() {
    // Build calls this for each new game screen; the checks keep a template from being registered
    // twice.
    if (!Engine::Templates::Has(BulletsEarnEffect)) Engine::Templates::Register(BulletsEarnEffect, &BuildEarnEffect);
    if (!Engine::Templates::Has(DamageNumber)) Engine::Templates::Register(DamageNumber, &BuildDamageNumber);
    if (!Engine::Templates::Has(Shot)) Engine::Templates::Register(Shot, &BuildShot);
    const Services::GameLevelsDB& levels = Registry().Require<Services::IStaticDataProvider>().GameLevelsDB();
    // At least one round is made, so the template for level 1 exists even when the table lists no
    // levels.
    int count = std::max(1, levels.TotalLevelsCount());
    for (int level = 1; level <= count; ++level) {
        std::string path = Core::ZombieSpawner::TemplatePrefix + std::to_string(level);
        if (Engine::Templates::Has(path)) continue;
        // Each level has a template path of its own, though several levels may share a picture.
        // The lambda keeps its own copy of the name, as it runs long after this loop.
        std::string picture = Core::ZombiePictures::Picture(Core::ZombiePictures::ZombieNumberForLevel(levels, level));
        Engine::Templates::Register(
            path, [picture](Engine::GameObject* parent) -> Engine::GameObject& { return BuildZombie(parent, picture); });
    }
}

GameScreenLevel::Parts GameScreenLevel::Build(UIScreenGame& screen, Core::Board& board, const GameScreenOrders::Parts& orders,
                                              Engine::IRandom&) {
    // The random passed in is left unnamed and unused; drawing from it here would shift the
    // board's own draws.
    Engine::IRandom& random = Infrastructure::GameContext::Current().State<SceneRandom>().Random;
    RegisterTemplates();
    Parts parts;
    ShowBackdrop(screen);
    parts.Characters = &BuildSurvivors(screen, random);
    parts.ZombieSpawner = &BuildZombieSpawner(screen, random);
    // Needs both sides in place: it goes through the controllers already built and gives each a
    // way to ask the spawner for its zombie.
    AimAtZombie(screen, *parts.Characters, *parts.ZombieSpawner);

    auto& mediator = screen.GetGameObject().AddComponent<Core::LevelMediator>();
    Core::LevelMediator::Parts levelParts;
    levelParts.Board = &board;
    levelParts.Tasks = orders.Tasks;
    levelParts.Clouds = orders.Clouds;
    levelParts.Characters = parts.Characters;
    levelParts.ZombieSpawner = parts.ZombieSpawner;
    mediator.Construct(levelParts);
    parts.Mediator = &mediator;
    // The listeners must be in place before StartLevel, or a touch lock or window request raised
    // during the start would go unheard.
    ConnectLevelFlow(mediator);

    // The band is laid out before the level starts, so what appears during the start finds its
    // parents in place.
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
    // A holder already in the band is used as it is; only when there is none is a box made, with
    // the default place and size.
    Engine::GameObject* holder = screen.BattleScene().Find("Survivors");
    if (!holder) holder = &Widgets::Box("Survivors", screen.BattleScene(), {20, 20}, {520, 320}).GetGameObject();
    // This may be null, and then the survivors are built without a tap handler or a script target.
    auto* windows = Registry().Single<TovaneUIManagement::IWindowsService>();
    auto& row = holder->AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 0;
    row.ChildAlignment = Engine::TextAnchor::LowerCenter;

    // Every configured character gets a figure, whatever the level. The config's name serves as
    // object name, picture and part of the text key, so changing it touches all three.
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
        // The gun, held by its grip at the survivor's hip; its flash at the muzzle. The
        // picture inside is turned so that the gun points along the holder at rotation 0.
        bool shotgun = WeaponPicture(config.Name()) == "Battle/weapon_shotgun";
        float gunSize = shotgun ? 104 : 74;
        Engine::RectTransform& weapon = Engine::RectTransform::Create("Weapon", &rig.GetGameObject());
        // The pivot is the grip, so PointWeapon swings the gun round the hand and not round the
        // picture's middle.
        weapon.Place({0, 0}, {112, 178}, {gunSize, gunSize}, {0.3f, 0.6f});
        Engine::RectTransform& gun = Engine::RectTransform::Create("Picture", &weapon.GetGameObject());
        gun.Stretch();
        Widgets::AddImage(gun.GetGameObject(), WeaponPicture(config.Name())).PreserveAspect = true;
        // This turn has to stay on the inner picture, because PointWeapon overwrites the holder's
        // rotation on each frame.
        gun.GetTransform().SetLocalRotation(shotgun ? -38.0f : 0.0f);
        weapon.GetTransform().SetLocalRotation(WeaponRest);
        Engine::RectTransform& flash = Engine::RectTransform::Create("Flash", &weapon.GetGameObject());
        // Just past the gun's front edge: at x = 106 for the shotgun and 75 for the pistol.
        // AimAtZombie uses the same object as the muzzle, so moving it also moves where shots
        // start.
        flash.Place({0, 0}, {gunSize * 1.02f, gunSize * (shotgun ? 0.5f : 0.36f)}, {50, 50});
        Widgets::AddImage(flash.GetGameObject(), HitPicture).PreserveAspect = true;
        flash.GetGameObject().SetActive(false);
        // Outside the rig, so the name keeps still while the survivor leans and hops.
        auto& name = Widgets::AddText(Widgets::Box("Name", object, {0, SurvivorHeight - 50}, {SurvivorWidth, 46}).GetGameObject(),
                                      "", "Title", 38, Palette::TextLight);
        LocalizeService::UILocalization::Add(name, LocalizeService::TextKeys::CharacterDescriptionPrefix + config.Name() +
                                                       LocalizeService::TextKeys::CharacterNameSuffix);
        name.TextOutline.enabled = true;
        name.TextOutline.color = Engine::Color(0, 0, 0, 0.8f);
        Engine::GameObject& spawn = Widgets::Box("BulletsSpawnPoint", object, {SurvivorWidth / 2, 30}, {0, 0}).GetGameObject();
        // A tap on a survivor tells who they are; scripts name them survivor-1, ... from the left.
        if (windows) {
            // The clear image covers the figure's whole box, so a tap beside the picture still
            // counts.
            Widgets::AddImage(object, "", Engine::Color::Clear(), true);
            object.AddComponent<Core::CharacterClickHandler>([windows] { windows->OpenInCurrentLayer<WindowCharactersInfo>(); });
            auto& target = object.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Control, "survivor");
            target.Numbered = true;
        }

        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(SurvivorController());
        auto& anim = object.AddComponent<Core::CharacterAnim>();
        // These names must match the triggers added in SurvivorController.
        anim.Construct(animator, {"ShootStraight", "ShootHigh"}, "OrderComplete");
        object.AddComponent<Core::CharacterController>().Construct(config.Name(), anim, spawn, BulletsEarnEffect, random);
    }
    // Added last, when the row already holds every survivor it is to manage.
    auto& characters = holder->AddComponent<Core::CharactersLevel>();
    characters.Construct(random, progress, staticData);
    return characters;
}

// The name must match exactly, in lower case. BuildSurvivors compares the returned path to choose
// the gun's size, turn and muzzle, so a renamed shotgun picture has to change there too.
std::string GameScreenLevel::WeaponPicture(const std::string& survivor) {
    // Billy fires the shotgun (its sound says so); everyone else a handgun.
    return survivor == "billy" ? "Battle/weapon_shotgun" : "Battle/weapon_pistol";
}

void GameScreenLevel::ShowBackdrop(UIScreenGame& screen) {
    const Services::GameLevelsDB& levels = Registry().Require<Services::IStaticDataProvider>().GameLevelsDB();
    // This is the level of the game state, not the player level that opens clouds. The backdrop is
    // chosen by the same zombie number as the zombie's picture, so the two belong together.
    int level = Registry().Require<Services::IPersistantProgressService>().GetProgress<Data::GameStateProgress>().Level;
    auto* image = screen.BattleScene().GetComponent<Engine::Image>();
    if (!image) return;
    image->SetSprite(Core::ZombiePictures::Backdrop(Core::ZombiePictures::ZombieNumberForLevel(levels, level)));
    // The levels of one place are not alike: the dusk deepens towards the zombie's last stand.
    float dusk = Core::ZombiePictures::ShareOfZombieLevels(levels, level);
    // Green drops most and blue least, which shifts the picture towards violet. A share of 0
    // leaves it untouched, 0.5 gives (0.92, 0.89, 0.94) and 1 gives (0.84, 0.78, 0.88).
    image->SetColor(Engine::Color(1 - 0.16f * dusk, 1 - 0.22f * dusk, 1 - 0.12f * dusk, 1));
}

// Each survivor's claim shot flies from its muzzle to the middle of the zombie's body, in
// the battle band over both.
void GameScreenLevel::AimAtZombie(UIScreenGame& screen, Core::CharactersLevel& characters, Core::ZombieSpawner& spawner) {
    Engine::Ref<Core::ZombieSpawner> aimedAt(&spawner);
    // The zombie is looked up at each call and not kept, since it may appear after this or be
    // replaced. With no spawner or zombie the shot gets no target.
    auto target = [aimedAt]() -> std::optional<Engine::Vector2> {
        Core::ZombieSpawner* alive = aimedAt.Get();
        Core::Zombie* zombie = alive ? alive->Spawned() : nullptr;
        if (!zombie) return std::nullopt;
        Engine::GameObject* body = zombie->GetGameObject().Find("Rig/Body");
        Engine::GameObject& at = body ? *body : zombie->GetGameObject();
        // The centre is taken from the body as it stands at that moment, so a swaying or knocked
        // zombie is still met in the middle.
        return Engine::RectTransform::Of(at).WorldRect().Center();
    };
    // The survivors are all still inactive at this point, so the search has to include inactive
    // objects or it would find none.
    for (Core::CharacterController* character :
         characters.GetGameObject().GetComponentsInChildren<Core::CharacterController>(true)) {
        Core::CharacterController::ShotParts shot;
        shot.Prefab = Shot;
        shot.Layer = &screen.BattleScene();
        shot.Muzzle = character->GetGameObject().Find("Rig/Weapon/Flash");
        shot.Target = target;
        character->SetShot(std::move(shot));
    }
}

Core::ZombieSpawner& GameScreenLevel::BuildZombieSpawner(UIScreenGame& screen, Engine::IRandom& random) {
    auto& progress = Registry().Require<Services::IPersistantProgressService>();
    Engine::GameObject* holder = screen.BattleScene().Find("Zombie");
    // The default box starts at x = 620, clear of the survivors' box, which ends at 540; the
    // clips' left and right rely on this arrangement.
    if (!holder) holder = &Widgets::Box("Zombie", screen.BattleScene(), {620, 20}, {440, 320}).GetGameObject();
    auto& spawner = holder->AddComponent<Core::ZombieSpawner>();
    // The spawner gets the same stream as the survivors, so an extra draw on either side changes
    // what the other gets next.
    spawner.Construct(random, progress);
    return spawner;
}

} // namespace UI
