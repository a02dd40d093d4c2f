/*
 * Assembles the tappable level star under a heads-up bar: a backdrop, an experience bar with its
 * text, a star icon with the level number and a hidden alert badge. Build takes its place from the
 * bar's placeholder, creates the widgets from the outside in and hands pointers to them to a
 * LevelUpView, which keeps them up to date from then on. The experience bar is constructed before
 * the view, because the view draws its first state during its own Construct.
 */
#include "ui/hud/LevelStarBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/levelup/ILevelUpService.h"
#include "services/rewards/ResourceCounterIcon.h"
#include "ui/hud/LevelUpProgressbar.h"
#include "ui/hud/LevelUpView.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowLevelUp.h"
#include "ui_management/IWindowsService.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace UI {

namespace {

constexpr Engine::Color StarGold = Engine::Color::Hex(0xFFD54A);

// Built on the first call and shared afterwards: the poses work on the object passed to them and
// capture nothing, so one controller can serve several badges. A badge grows in, then pulses until
// a trigger moves it on.
std::shared_ptr<const Engine::AnimatorController> AlertController() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip pulse;
        pulse.length = 1.2f;
        pulse.loop = true;
        pulse.pose = [](Engine::GameObject& object, float t) {
            // One sine turn as t goes from 0 to 1: the scale is 1 at 0, 1.12 at 0.25, 0.88 at 0.75
            // and 1 again at the end, so the loop closes without a jump and follows on from the
            // last pose of Appear.
            float scale = 1 + 0.12f * std::sin(t * 6.2831853f);
            object.GetTransform().SetLocalScale({scale, scale});
        };
        Engine::AnimationClip appear;
        appear.length = 0.3f;
        appear.pose = [](Engine::GameObject& object, float t) { object.GetTransform().SetLocalScale({t, t}); };
        Engine::AnimationClip disappear;
        disappear.length = 0.3f;
        disappear.pose = [](Engine::GameObject& object, float t) { object.GetTransform().SetLocalScale({1 - t, 1 - t}); };
        made->AddState("Appear", appear);
        made->AddState("Pulse", pulse);
        made->AddState("Disappear", disappear);
        made->SetDefaultState("Appear");
        made->SetNextState("Appear", "Pulse");
        // LevelUpView fires both triggers by these names. Starting from any state lets the alert
        // restart or shrink in the middle of a pulse.
        made->AddTrigger(LevelUpView::RestartTrigger, Engine::AnimatorController::AnyState, "Appear");
        made->AddTrigger(LevelUpView::DisappearTrigger, Engine::AnimatorController::AnyState, "Disappear");
        return made;
    }();
    return controller;
}

} // namespace

LevelUpView& LevelStarBuilder::Build(Engine::GameObject& hud, Services::ILevelUpService& levelUp,
                                     TovaneUIManagement::IWindowsService& windows) {
    // Place used when the bar has no "LevelCounter".
    Engine::Vector2 topLeft{118, 15};
    // As wide as the bar's place for it, so a long "150/150" keeps to one line.
    float width = 166;
    if (Engine::GameObject* placeholder = hud.Find("LevelCounter")) {
        auto& rect = Engine::RectTransform::Of(*placeholder);
        rect.ApplyLayout();
        // Steps back from the pivot to the corner: position (200, 50), size (180, 60) and pivot
        // (0.5, 0.5) give (110, 20).
        topLeft = rect.AnchoredPosition() - Engine::Vector2{rect.Size().x * rect.Pivot().x, rect.Size().y * rect.Pivot().y};
        // A wider placeholder widens the star, a narrower one does not shrink it: 180 stays 180,
        // 120 becomes 166.
        width = std::max(width, rect.Size().x);
        placeholder->SetActive(false);
    }
    Engine::RectTransform& root = Widgets::Box(Name, hud, topLeft, {width, 80});
    Engine::GameObject& object = root.GetGameObject();
    Widgets::AddImage(object, "", Engine::Color(0, 0, 0, 0.35f), true);
    auto& button = object.AddComponent<Engine::Button>();
    PlayTapSoundOnClick::AddTo(button);

    // The bar stands beside the star, not under it, so its fill shows from the first point.
    const float BarWidth = width - 88;
    constexpr float BarHeight = 44;
    // The bar starts at 84, where the icon ends (-8 + 92). At the minimum width it is 166 - 88 =
    // 78 wide and ends at 162, 4 short of the root's edge.
    Engine::RectTransform& barBack = Widgets::Box("Bar", object, {84, 18}, {BarWidth, BarHeight});
    Widgets::SliceBar(Widgets::AddImage(barBack.GetGameObject(), "UI/progress_bar_back", Palette::BarBack), BarHeight);
    Engine::RectTransform& barFill = Widgets::Box("Fill", barBack.GetGameObject(), {0, 0}, {BarWidth, BarHeight});
    auto& fill = Widgets::AddImage(barFill.GetGameObject(), "UI/progress_bar_fill", StarGold);
    // With a horizontal fill the share of experience is shown through the fill amount that
    // LevelUpProgressbar sets, while the rect keeps the full size of the bar.
    fill.ImageType = Engine::Image::Type::Filled;
    fill.Method = Engine::Image::FillMethod::Horizontal;
    Widgets::SliceBar(fill, BarHeight);
    // One line, centred on the bar: "264/280" is a little wider than the bar at the minimum
    // size and must not break in two.
    auto& progressText =
        Widgets::AddText(Widgets::Box("Progress", barBack.GetGameObject(), {-20, 2}, {BarWidth + 40, BarHeight}).GetGameObject(),
                         "", "Title", Widgets::MinimumTextSize);
    progressText.Wrap = false;
    progressText.TextOutline.enabled = true;
    auto& bar = barBack.GetGameObject().AddComponent<LevelUpProgressbar>();
    bar.Construct(fill, &progressText);

    Engine::RectTransform& icon = Widgets::Box("Icon", object, {-8, -6}, {92, 92});
    Widgets::AddImage(icon.GetGameObject(), "UI/Icons/level_star");
    icon.GetGameObject().AddComponent<Services::ResourceCounterIcon>("experience");
    auto& level =
        Widgets::AddText(Widgets::Box("Level", icon.GetGameObject(), {0, 6}, {92, 84}).GetGameObject(), "", "Title", 44);
    level.TextOutline.enabled = true;
    level.TextOutline.color = Engine::Color::Hex(0x5B4632);

    Engine::GameObject& alert = Widgets::AlertBadge("Alert", object, {44, -14}, 44);
    auto& alertAnim = alert.AddComponent<Engine::Animator>();
    alertAnim.SetController(AlertController());
    // Hidden before the view is constructed: UpdateAlert starts the animation on the change from
    // hidden to shown, so a badge already active would miss it.
    alert.SetActive(false);

    Widgets::GrowTouchArea(object);
    auto& view = object.AddComponent<LevelUpView>();
    // CurrentSavedLevelInEffect stays null here; the view skips a level text it was not given.
    LevelUpView::Parts parts;
    parts.CurrentSavedLevel = &level;
    parts.Progressbar = &bar;
    parts.AlertToNextLevel = &alert;
    parts.AlertAnim = &alertAnim;
    parts.Icon = &icon.GetGameObject();
    parts.Button = &button;
    // The closure keeps a plain pointer, so the windows service has to outlive the view.
    TovaneUIManagement::IWindowsService* opener = &windows;
    view.Construct(levelUp, parts, [opener] { opener->OpenInCurrentLayer<WindowLevelUp>(); });
    return view;
}

} // namespace UI
