/*
 * Builds the scrolling level map entirely in code and then drives it. Build makes the object tree
 * first, and OnConstruct finds the road, buttons, zombies and start button in it again by name, so
 * names and nesting must match on both sides. Positions come from NodeCentre, which the road,
 * level buttons, zombie markers and scrolling share, so a change to the curve moves them all
 * together. On opening, the buttons are brought up to date and the list then scrolls to the saved
 * level.
 */
#include "ui/screens/UIScreenLevelMap.h"

#include "core/characters/ZombiePictures.h"
#include "data/progress/GameStateProgress.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/levelmap/ButtonStartGame.h"
#include "ui/levelmap/LevelButton.h"
#include "ui/levelmap/LevelButtonAnimator.h"
#include "ui/levelmap/LevelMapLevelButtons.h"
#include "ui/levelmap/LevelMapRoad.h"
#include "ui/levelmap/LevelMapZombie.h"
#include "ui/levelmap/LevelMapZombies.h"
#include "ui/screens/HudBar.h"
#include "ui/screens/ScreenBackground.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowExit.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace UI {

namespace {

// Edge of a marker's square. The body fills it, while the fire takes 80 percent, 136 of 170, inset
// by 17 on each side so that it stays centred.
constexpr float ZombieSize = 170;

Infrastructure::AllServices& Registry() { return Infrastructure::GameContext::Current().Services(); }

// Looked up in the registry on each call, so the current game context must already hold the static
// data provider when the screen is built or constructed.
const Services::GameLevelsDB& Levels() { return Registry().Require<Services::IStaticDataProvider>().GameLevelsDB(); }

// An empty table still counts as one level. This keeps (count - 1) from going negative in the
// height and road sums, and keeps the bounds of the clamp in ScrollToLevel in order.
int LevelCount(const Services::GameLevelsDB& levels) { return std::max(1, levels.TotalLevelsCount()); }

// Only the gaps between levels add height: one level gives 230 + 420 = 650, ten give 650 + 9 * 250
// = 2900. With the list 1810 high, six levels (1900) are the fewest that need scrolling.
float ContentHeight(int count) {
    return UIScreenLevelMap::TopPadding + UIScreenLevelMap::BottomPadding + (count - 1) * UIScreenLevelMap::NodeSpacing;
}

// The path winds left and right as it climbs; level 1 at the bottom. Fractional levels
// lie on the same curve between the buttons.
Engine::Vector2 NodeCentre(float level, int count) {
    // The centre swings between 290 and 790, so a disc 220 wide stays within 180 to 900 of the
    // 1080 column. A full swing takes about 7.4 levels.
    float x = 540 + 250 * std::sin((level - 1) * 0.85f);
    // Y grows downwards, so higher levels get smaller values. With ten levels, level 1 lies at
    // 2900 - 420 = 2480 and level 10 at 230, which is exactly TopPadding.
    float y = ContentHeight(count) - UIScreenLevelMap::BottomPadding - (level - 1) * UIScreenLevelMap::NodeSpacing;
    return {x, y};
}

// The road follows the curve through every button in order and runs on past both ends of
// the list, under the start button off the screen's foot and up to the heads-up bar, so it
// never stops in a flat cut.
std::vector<Engine::Vector2> RoadPoints(int count) {
    // Two extra points between neighbouring buttons let the road follow the bend instead of
    // running straight from disc to disc.
    constexpr int StepsPerLevel = 3;
    // Padding turned into levels, plus 0.3 of a level to spare: 420 / 250 + 0.3 = 1.98 below and
    // 230 / 250 + 0.3 = 1.22 above. The road thus ends 75 beyond the content at either end.
    const float below = UIScreenLevelMap::BottomPadding / UIScreenLevelMap::NodeSpacing + 0.3f;
    const float above = UIScreenLevelMap::TopPadding / UIScreenLevelMap::NodeSpacing + 0.3f;
    std::vector<Engine::Vector2> points{NodeCentre(1 - below, count), NodeCentre(1 - below / 2, count)};
    // Whole steps are counted and divided afterwards, so no rounding error builds up and every
    // third point falls on a button. Three levels give steps 0 to 6, seven points, and eleven with
    // the two at each end.
    for (int step = 0; step <= (count - 1) * StepsPerLevel; ++step)
        points.push_back(NodeCentre(1 + static_cast<float>(step) / StepsPerLevel, count));
    points.push_back(NodeCentre(static_cast<float>(count) + above / 2, count));
    points.push_back(NodeCentre(static_cast<float>(count) + above, count));
    return points;
}

// Made on the first call and shared by all markers afterwards. The clips must therefore keep no
// state of their own: each pose works only on the object passed to it.
std::shared_ptr<const Engine::AnimatorController> MarkerController() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip idle;
        idle.length = 2.2f;
        idle.loop = true;
        idle.pose = [](Engine::GameObject& object, float t) {
            // One full sine turn as t goes from 0 to 1: the tilt is 4 degrees at 0.25, -4 at 0.75
            // and 0 at both ends, so the loop joins without a jump.
            object.GetTransform().SetLocalRotation(4 * std::sin(t * 6.2831853f));
            if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1;
            if (Engine::GameObject* fire = object.Find("Fire")) fire->SetActive(false);
        };
        // Burnt down to a grey heap lying on its side.
        auto remains = [](Engine::GameObject& object, float t) {
            // At t = 1 the tint is (0.35, 0.35, 0.38), a slightly bluish dark grey. Only the body
            // image is tinted; the fade, shrink and tilt below act on the whole marker.
            if (Engine::GameObject* body = object.Find("Body"))
                if (auto* image = body->GetComponent<Engine::Image>())
                    image->SetColor(Engine::Color(1 - 0.65f * t, 1 - 0.65f * t, 1 - 0.62f * t, 1));
            if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1 - 0.35f * t;
            float shrink = 1 - 0.35f * t;
            object.GetTransform().SetLocalScale({shrink, shrink});
            object.GetTransform().SetLocalRotation(-80 * t);
        };
        Engine::AnimationClip burn;
        burn.length = 1;
        // The helper is captured by value because the clip outlives this function's locals.
        burn.pose = [remains](Engine::GameObject& object, float t) {
            if (Engine::GameObject* fire = object.Find("Fire")) {
                // The flame grows from 0.6 to 1.4 of its size and goes out exactly at t = 1, so
                // the last burning frame already looks like the remains state.
                fire->SetActive(t < 1);
                float flame = 0.6f + 0.8f * t;
                fire->GetTransform().SetLocalScale({flame, flame});
            }
            remains(object, t);
        };
        Engine::AnimationClip gone;
        // Ignores time and holds the end pose of the burn, so passing from one state to the other
        // changes nothing on screen.
        gone.pose = [remains](Engine::GameObject& object, float) {
            if (Engine::GameObject* fire = object.Find("Fire")) fire->SetActive(false);
            remains(object, 1);
        };
        made->AddState("Idle", idle);
        made->AddState(LevelMapZombie::BurnTrigger, burn);
        made->AddState(LevelMapZombie::RemainsState, gone);
        made->SetDefaultState("Idle");
        // The trigger and the state it leads to share one name. It can fire from any state, and
        // the next-state link then carries the finished burn on to the remains.
        made->AddTrigger(LevelMapZombie::BurnTrigger, Engine::AnimatorController::AnyState, LevelMapZombie::BurnTrigger);
        made->SetNextState(LevelMapZombie::BurnTrigger, LevelMapZombie::RemainsState);
        return made;
    }();
    return controller;
}

// A child stretched over its parent with a canvas group of its own, so one alpha fades everything
// in the layer, its picture, plate and texts alike.
Engine::GameObject& Layer(const char* name, Engine::GameObject& parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Stretch();
    rect.GetGameObject().AddComponent<Engine::CanvasGroup>();
    return rect.GetGameObject();
}

// The level's number on a dark plate across the foot of the disc, readable on any ground.
void NumberPlate(Engine::GameObject& layer, int level, Engine::Color color) {
    constexpr Engine::Vector2 Size{UIScreenLevelMap::NumberPlateWidth, UIScreenLevelMap::NumberPlateHeight};
    // Centred, with 4 left under it: x = (220 - 104) / 2 = 58 and y = 220 - 58 - 4 = 158.
    Engine::RectTransform& plate = Widgets::Box(
        "NumberPlate", layer, {(UIScreenLevelMap::NodeSize - Size.x) / 2, UIScreenLevelMap::NodeSize - Size.y - 4}, Size);
    Widgets::SliceBar(Widgets::AddImage(plate.GetGameObject(), "UI/progress_bar_back", Palette::PlateDark), Size.y);
    auto& number = Widgets::AddText(Widgets::Box("Number", plate.GetGameObject(), {0, 2}, Size).GetGameObject(),
                                    std::to_string(level), "Title", UIScreenLevelMap::NumberSize, color);
    number.TextOutline.enabled = true;
    number.TextOutline.color = Palette::PanelBorder;
}

// Creates every look of the button at once, as the sibling layers Glow, Locked, Current and
// Passed. Which of them show is left to the animator, so changing state builds nothing.
void BuildLevelButton(Engine::GameObject& content, int level, int count) {
    Engine::Vector2 centre = NodeCentre(level, count);
    Engine::RectTransform& node =
        Widgets::Box("level-" + std::to_string(level), content,
                     {centre.x - UIScreenLevelMap::NodeSize / 2, centre.y - UIScreenLevelMap::NodeSize / 2},
                     {UIScreenLevelMap::NodeSize, UIScreenLevelMap::NodeSize});
    // The box was placed by its top left corner. With the pivot in the middle the position has to
    // be given again as the centre, and scaling or turning then happens about the disc's middle.
    node.SetPivot({0.5f, 0.5f});
    node.SetAnchoredPosition({centre.x, centre.y});
    Engine::GameObject& object = node.GetGameObject();
    // Hit area for the tap.
    Widgets::AddImage(object, "", Engine::Color::Clear(), true);

    Engine::GameObject& glow = Layer("Glow", object);
    Engine::RectTransform::Of(glow).SetSizeDelta({90, 90});
    Widgets::AddImage(glow, "UI/Icons/level_star", Engine::Color(1, 0.84f, 0.29f, 0.55f)).PreserveAspect = true;

    Engine::GameObject& locked = Layer("Locked", object);
    Widgets::AddImage(locked, "LevelMap/level_locked").PreserveAspect = true;
    // Every button says its level: on a plate under the disc, greyed while locked.
    NumberPlate(locked, level, Engine::Color(0.86f, 0.86f, 0.82f, 1));

    Engine::GameObject& current = Layer("Current", object);
    Widgets::AddImage(current, "LevelMap/level_current").PreserveAspect = true;
    // Left empty here, like the orders count below. Both texts are handed to LevelButton, while
    // the locked and passed plates get their fixed number at once.
    auto& number = Widgets::AddText(Widgets::Box("Number", current, {0, 30}, {220, 120}).GetGameObject(), "", "Title", 100,
                                    Palette::TextLight);
    number.TextOutline.enabled = true;
    number.TextOutline.color = Palette::PanelBorder;
    // Orders done of the level's orders, marked with the orders icon so the numbers say what they count.
    Engine::RectTransform& progressPlate = Widgets::Box("TasksProgress", current, {30, 150}, {160, 56});
    Widgets::SliceBar(Widgets::AddImage(progressPlate.GetGameObject(), "UI/progress_bar_back", Palette::Plate), 56);
    Widgets::AddImage(Widgets::Box("OrdersIcon", progressPlate.GetGameObject(), {4, 2}, {52, 52}).GetGameObject(),
                      "UI/Icons/orders")
        .PreserveAspect = true;
    auto& progress = Widgets::AddText(Widgets::Box("Count", progressPlate.GetGameObject(), {52, 0}, {100, 56}).GetGameObject(),
                                      "", "Title", 44, Palette::TextLight);

    Engine::GameObject& passed = Layer("Passed", object);
    Widgets::AddImage(passed, "LevelMap/level_passed").PreserveAspect = true;
    NumberPlate(passed, level, Palette::TextLight);

    auto& animator = object.AddComponent<Engine::Animator>();
    // The animator gets its controller before it is handed on and before Play, which names one of
    // that controller's states.
    animator.SetController(LevelButtonAnimator::Controller());
    auto& looks = object.AddComponent<LevelButtonAnimator>();
    looks.Construct(animator);
    auto& button = object.AddComponent<Engine::Button>();
    auto& levelButton = object.AddComponent<LevelButton>();
    levelButton.Construct(button, looks, progress, &number);
    // Every button starts out locked, whatever the saved progress says; OnOpen later asks the
    // button list to show the real state.
    animator.Play(LevelButtonAnimator::LockedState);
}

void BuildZombies(Engine::GameObject& content, int count) {
    Engine::RectTransform& holder = Engine::RectTransform::Create("Zombies", &content);
    holder.Stretch();
    for (const auto& [zombie, killLevel] : Levels().ZombiesToKill()) {
        // A zombie whose level lies beyond the list has no button to stand beside, so it gets no
        // marker.
        if (killLevel > count) continue;
        Engine::Vector2 node = NodeCentre(killLevel, count);
        // A button at or right of the middle, 540, has its marker centred 190 to the left, the
        // others 190 to the right. Level 1 sits exactly at 540, so its marker is centred at 350.
        float side = node.x >= 540 ? -1.0f : 1.0f;
        // Beside its level's button, on the outer side of the bend.
        Engine::Vector2 centre{node.x + side * 190, node.y};
        Engine::RectTransform& marker =
            Widgets::Box("Zombie " + std::to_string(zombie), holder.GetGameObject(),
                         {centre.x - ZombieSize / 2, centre.y - ZombieSize / 2}, {ZombieSize, ZombieSize});
        marker.SetPivot({0.5f, 0.5f});
        marker.SetAnchoredPosition(centre);
        Engine::GameObject& object = marker.GetGameObject();
        object.AddComponent<Engine::CanvasGroup>();
        Engine::RectTransform& body = Widgets::Box("Body", object, {0, 0}, {ZombieSize, ZombieSize});
        Widgets::AddImage(body.GetGameObject(), Core::ZombiePictures::Picture(zombie)).PreserveAspect = true;
        Engine::RectTransform& fire =
            Widgets::Box("Fire", object, {ZombieSize * 0.1f, ZombieSize * 0.1f}, {ZombieSize * 0.8f, ZombieSize * 0.8f});
        fire.SetPivot({0.5f, 0.5f});
        Widgets::AddImage(fire.GetGameObject(), "UI/Icons/level_star", Engine::Color(1, 0.45f, 0.1f, 0.85f)).PreserveAspect =
            true;
        // Starts hidden, as the idle pose also keeps it; only the burn pose turns it on.
        fire.GetGameObject().SetActive(false);
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(MarkerController());
        object.AddComponent<LevelMapZombie>().Construct(animator);
    }
}

// Road, Levels and Zombies are created in drawing order, the road lowest. Their names form the
// paths that OnConstruct looks up.
void BuildLevelList(Engine::GameObject& root) {
    int count = LevelCount(Levels());
    Engine::RectTransform& list = Widgets::Box("LevelList", root, {0, UIScreenLevelMap::ListTop},
                                               {1080, UIScreenLevelMap::ListBottom - UIScreenLevelMap::ListTop});
    // Transparent but hit, so the whole column can be dragged.
    Widgets::AddImage(list.GetGameObject(), "", Engine::Color(0, 0, 0, 0), true);
    auto& scroll = list.GetGameObject().AddComponent<Engine::ScrollRect>();
    Engine::RectTransform& content = Widgets::Box("Content", list.GetGameObject(), {0, 0}, {1080, ContentHeight(count)});
    scroll.SetContent(&content);
    LevelMapRoad::Build(content.GetGameObject(), RoadPoints(count));
    Engine::RectTransform& buttons = Engine::RectTransform::Create("Levels", &content.GetGameObject());
    buttons.Stretch();
    for (int level = 1; level <= count; ++level) BuildLevelButton(buttons.GetGameObject(), level, count);
    // Added once all the level buttons exist beneath it.
    buttons.GetGameObject().AddComponent<LevelMapLevelButtons>();
    BuildZombies(content.GetGameObject(), count);
}

} // namespace

// The list comes before the start button and the heads-up bar so that both lie over it. The screen
// component is added last, when everything OnConstruct searches for is in place.
Engine::GameObject& UIScreenLevelMap::Build(Engine::GameObject* parent) {
    Engine::GameObject& root = ScreenBackground::CreateScreenRoot("UIScreenLevelMap", parent);
    ScreenBackground::AddDusk(root, "LevelMap/background");
    BuildLevelList(root);
    Engine::Button& start = Widgets::OrangeButton(StartButtonName, root, {190, 1680}, {700, 190}, "");
    (void)start;
    HudBar::Build(root, false);
    root.AddComponent<UIScreenLevelMap>();
    return root;
}

// Keeps references, not copies, so the level table and the progress service must outlive the
// screen.
UIScreenLevelMap::UIScreenLevelMap() : _levels(Levels()), _progress(Registry().Require<Services::IPersistantProgressService>()) {}

// Each part is optional: if an object or component is not found, its reference stays empty and the
// matching getter returns null. The start button is recorded even without a label, but
// ButtonStartGame is attached only when there is a text to give it.
void UIScreenLevelMap::OnConstruct() {
    if (auto* start = GetGameObject().Find(StartButtonName))
        if (auto* button = start->GetComponent<Engine::Button>()) {
            _startButton = button;
            if (Engine::GameObject* label = start->Find("Label"))
                if (auto* text = label->GetComponent<Engine::Text>())
                    start->AddComponent<ButtonStartGame>().Construct(*button, *text);
        }
    if (Engine::GameObject* road = GetGameObject().Find("LevelList/Content/Road")) _road = road->GetComponent<LevelMapRoad>();
    if (Engine::GameObject* buttons = GetGameObject().Find("LevelList/Content/Levels"))
        _levelMapLevelButtons = buttons->GetComponent<LevelMapLevelButtons>();
    if (Engine::GameObject* zombies = GetGameObject().Find("LevelList/Content/Zombies")) {
        // Added here rather than in Build because it needs the level table that this instance
        // holds.
        auto& component = zombies->AddComponent<LevelMapZombies>();
        component.Construct(_levels);
        _zombies = &component;
    }
}

Engine::GameObject& UIScreenLevelMap::LevelListContent() const {
    Engine::GameObject* content = GetGameObject().Find("LevelList/Content");
    if (!content) throw std::out_of_range("LevelList/Content");
    return *content;
}

void UIScreenLevelMap::OnOpen(const std::any& payload) {
    // The pointer form of any_cast gives null for an empty payload or one of another type instead
    // of throwing, so anything but a true bool counts as no level completed.
    const bool* completed = std::any_cast<bool>(&payload);
    _levelJustCompleted = completed && *completed;
    if (LevelMapLevelButtons* buttons = _levelMapLevelButtons.Get()) buttons->ShowState(_levelJustCompleted);
    ScrollToLevel(_progress.GetProgress<Data::GameStateProgress>().Level);
}

void UIScreenLevelMap::ScrollToLevel(int level) {
    Engine::GameObject* list = GetGameObject().Find("LevelList");
    if (!list) return;
    auto* scroll = list->GetComponent<Engine::ScrollRect>();
    if (!scroll) return;
    // The layout is brought up to date first, so the scroll position is set against current sizes.
    Engine::RectTransform::ApplyLayoutRecursive(*list);
    int count = LevelCount(_levels);
    float height = ContentHeight(count);
    float viewport = ListBottom - ListTop;
    // Content that fits has nowhere to scroll. Leaving here also keeps the divisor below above
    // zero.
    if (height <= viewport) return;
    float fromTop = NodeCentre(static_cast<float>(std::clamp(level, 1, count)), count).y;
    // 0 is the top and 1 the bottom. With ten levels the range is 2900 - 1810 = 1090: level 6 at y
    // 1230 gives (1230 - 905) / 1090, about 0.3. Level 1 would give 1.44 and level 10 less than 0,
    // so the clamp stops them at the ends.
    scroll->SetNormalizedPosition({0, std::clamp((fromTop - viewport / 2) / (height - viewport), 0.0f, 1.0f)});
}

// The back key on the map asks whether to leave the game.
void UIScreenLevelMap::OnBackClick() {
    // Without a windows service the key does nothing.
    if (auto* windows = Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>())
        windows->OpenInCurrentLayer<WindowExit>();
}

} // namespace UI
