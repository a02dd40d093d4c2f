/*
 * Presents a won level with its reward, offers extra bullets, and leads on to the level map. Build
 * creates the objects and records them in Parts, OnConstruct ties the two buttons to their
 * handlers, and OnOpening finds the level and decides which buttons it gets. Either button ends in
 * Collect or Continue, which share the _collected flag so that only the first answer counts, clear
 * the pending claim and close the window. OnClosed then opens the map and raises the Closed event.
 * That event and the advertisement hook live in the game context, so the static accessors and the
 * window reach the same pair.
 */
#include "ui/windows/WindowOrdersCompleted.h"

#include "core/characters/ZombiePictures.h"
#include "core/info/InfoItemsGroup.h"
#include "core/levels/Sfx.h"
#include "core/tasks/TasksController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/progress/IPendingLevelClaim.h"
#include "services/rewards/IResourceCollectProcessor.h"
#include "services/rewards/IResourceCollectorFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelConfig.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/vibration/IVibrationService.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/RewardItemTemplate.h"
#include "ui/windows/WindowFrame.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"

#include <cmath>

namespace UI {

namespace {

using LocalizeService::TextKeys;

constexpr Engine::Vector2 PanelSize{900, 1180};
// Content rows that a window may leave out, with the gap above each.
constexpr float RewardedRowHeight = 180;
constexpr float LowerRowHeight = 140;
// The button here is 150 tall and ends at 860; "Continue" is built at 890, which is 180 below this
// line. When FitPanel moves "Continue" up here, it therefore shifts by exactly RewardedRowHeight,
// the amount the panel loses. Keep the three numbers in step.
constexpr float RewardedTop = 710;

// Built on the first call and then shared by every window of this type. The clips keep no state of
// their own: each pose depends only on the object and the time passed in.
std::shared_ptr<const Engine::AnimatorController> GlowController() {
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip shine;
        shine.length = 2.4f;
        shine.loop = true;
        // At t = 0.25 the sine is 1, giving scale 1.06 and rotation 8; at t = 0.75 it is -1,
        // giving 0.94 and -8. Both t = 0 and t = 1 give scale 1 and rotation 0, so a loop over
        // that span joins without a jump.
        shine.pose = [](Engine::GameObject& object, float t) {
            float scale = 1 + 0.06f * std::sin(t * 6.2831853f);
            object.GetTransform().SetLocalScale({scale, scale});
            object.GetTransform().SetLocalRotation(8 * std::sin(t * 6.2831853f));
        };
        Engine::AnimationClip off;
        off.length = 0.25f;
        // Fades through the CanvasGroup that Build puts on the glow; an object without one would
        // keep its full opacity.
        off.pose = [](Engine::GameObject& object, float t) {
            if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->Alpha = 1 - t;
        };
        made->AddState("Shine", shine);
        made->AddState("Off", off);
        made->SetDefaultState("Shine");
        made->AddTrigger(WindowOrdersCompleted::DisableTrigger, Engine::AnimatorController::AnyState, "Off");
        return made;
    }();
    return controller;
}

Engine::Text& Localized(Engine::Text& text, const char* key) {
    LocalizeService::UILocalization::Add(text, key);
    return text;
}

} // namespace

Engine::Event<>& WindowOrdersCompleted::Closed() { return Infrastructure::GameContext::Current().State<Hooks>().Closed; }

WindowOrdersCompleted::RewardedAdHook& WindowOrdersCompleted::RewardedAd() {
    return Infrastructure::GameContext::Current().State<Hooks>().RewardedAd;
}

// The hooks are held by reference from the context current at construction, so the window stays
// with that run's hooks even if another context becomes current later.
WindowOrdersCompleted::WindowOrdersCompleted()
    : _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()),
      _collectors(Infrastructure::GameContext::Current().Services().Require<Services::IResourceCollectorFactory>()),
      _screens(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::IScreensService>()),
      _claims(Infrastructure::GameContext::Current().Services().Require<Services::IPendingLevelClaim>()),
      _vibration(Infrastructure::GameContext::Current().Services().Require<Services::IVibrationService>()),
      _hooks(Infrastructure::GameContext::Current().State<Hooks>()) {}

Engine::GameObject& WindowOrdersCompleted::Build(Engine::GameObject* parent) {
    RewardItemTemplate::Register();
    auto frame = WindowFrame::Build("WindowOrdersCompleted", parent, "", PanelSize, false);
    LocalizeService::UILocalization::Add(*frame.Title, TextKeys::OrdersCompletedTitle, {"1"});
    Engine::GameObject& content = frame.Content->GetGameObject();
    Parts parts;
    parts.LevelNumber = frame.Title;
    float width = PanelSize.x - 80;

    // The beaten zombie in the lantern glow.
    Engine::RectTransform& glow = Widgets::Box("Effect", content, {width / 2 - 170, 0}, {340, 340});
    // Pulses about its centre, which sits behind the zombie's.
    glow.SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, the position now means the centre and must be set again: 820 /
    // 2 = 410 across and 180 down, so the glow spans 10 to 350 in height. The zombie below follows
    // the same pattern.
    glow.SetAnchoredPosition({width / 2, 180});
    glow.GetGameObject().AddComponent<Engine::CanvasGroup>();
    Widgets::AddImage(glow.GetGameObject(), "UI/Icons/level_star", Engine::Color(1, 0.84f, 0.29f, 0.9f)).PreserveAspect = true;
    parts.Effect = &glow.GetGameObject().AddComponent<Engine::Animator>();
    parts.Effect->SetController(GlowController());
    // Beaten: greyed, knocked over onto its back, a cross over it.
    Engine::RectTransform& zombie = Widgets::Box("Zombie", content, {width / 2 - 110, 80}, {220, 220});
    zombie.SetPivot({0.5f, 0.5f});
    zombie.SetAnchoredPosition({width / 2, 200});
    zombie.GetTransform().SetLocalRotation(-78);
    Widgets::AddImage(zombie.GetGameObject(), "Zombies/zombie_1", Engine::Color(0.5f, 0.52f, 0.5f, 1)).PreserveAspect = true;
    // A painted cross of two bars, not a button's picture, so nobody takes it for a close button.
    Engine::RectTransform& mark = Widgets::Box("DefeatedMark", content, {width / 2 - 90, 110}, {180, 180});
    for (float angle : {45.0f, -45.0f}) {
        Engine::RectTransform& bar = Widgets::Box("Bar", mark.GetGameObject(), {0, 70}, {180, 40});
        // Both bars turn about the same point, the middle of the 180 by 180 mark, and so cross
        // there. Turned by 45 degrees, a bar spans about (180 + 40) * 0.707 = 156 each way and
        // stays inside the mark.
        bar.SetPivot({0.5f, 0.5f});
        bar.SetAnchoredPosition({90, 90});
        bar.GetTransform().SetLocalRotation(angle);
        Widgets::AddImage(bar.GetGameObject(), "", Engine::Color::Hex(0xC8423B).WithAlpha(0.85f));
    }
    Localized(Widgets::AddText(Widgets::Box("Defeated", content, {0, 340}, {width, 80}).GetGameObject(), "", "Title", 64,
                               Palette::TextDark),
              TextKeys::OrdersCompletedDefeated);

    Localized(Widgets::AddText(Widgets::Box("RewardLabel", content, {0, 440}, {width, 60}).GetGameObject(), "", "Body", 44,
                               Palette::TextDark),
              TextKeys::OrdersCompletedReward);
    Engine::RectTransform& rewards = Widgets::Box("Rewards", content, {0, 510}, {width, RewardItemTemplate::Size});
    auto& row = rewards.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 24;
    row.ChildAlignment = Engine::TextAnchor::MiddleCenter;
    parts.RewardItemsGroup = &rewards.GetGameObject().AddComponent<Core::InfoItemsGroup>();
    parts.RewardItemsGroup->Construct(RewardItemTemplate::Path);

    Engine::Button& rewarded = Widgets::OrangeButton("claim", content, {width / 2 - 320, RewardedTop}, {640, 150}, "");
    Engine::GameObject& rewardedObject = rewarded.GetGameObject();
    // The label is narrowed and shifted to leave room for the bullets picture at 40 to 140 and the
    // advertisement icon at 520 to 610.
    if (Engine::GameObject* label = rewardedObject.Find("Label")) {
        auto& rect = Engine::RectTransform::Of(*label);
        rect.SetSizeDelta({-200, 0});
        rect.SetAnchoredPosition({40, 0});
        LocalizeService::UILocalization::Add(*label->GetComponent<Engine::Text>(), TextKeys::OrdersCompletedClaimBullets,
                                             {std::to_string(WindowOrdersCompleted::RewardBulletsForAd)});
    }
    Widgets::AddImage(Widgets::Box("Bullets", rewardedObject, {40, 25}, {100, 100}).GetGameObject(), "UI/Icons/ammunition")
        .PreserveAspect = true;
    Engine::RectTransform& ad = Widgets::Box("AdIcon", rewardedObject, {520, 30}, {90, 90});
    Widgets::AddImage(ad.GetGameObject(), "UI/Icons/ad").PreserveAspect = true;
    parts.AdIcon = &ad.GetGameObject();
    // Where the bullets fly from; it only repeats the title.
    auto& additional =
        Widgets::AddText(Widgets::Box("LevelNumberAdditional", rewardedObject, {40, 25}, {100, 100}).GetGameObject(), "", "Body",
                         20, Engine::Color(0, 0, 0, 0));
    // Fully transparent and laid exactly over the bullets picture, so the effect started in
    // Collect seems to leave from that picture.
    parts.LevelNumberAdditional = &additional;
    parts.CompleteRewardedButton = &rewarded;

    Engine::RectTransform& lower = Widgets::Box("continue", content, {width / 2 - 220, 890}, {440, 120});
    auto& lowerImage = Widgets::AddImage(lower.GetGameObject(), "UI/title_bar", Engine::Color::White(), true);
    lowerImage.ImageType = Engine::Image::Type::Sliced;
    lowerImage.SliceBorder = Widgets::TitleBarBorder;
    Engine::RectTransform& lowerLabel = Engine::RectTransform::Create("Label", &lower.GetGameObject());
    lowerLabel.Stretch();
    Localized(Widgets::AddText(lowerLabel.GetGameObject(), "", "Title", 64, Palette::TextLight), TextKeys::ButtonContinue);
    parts.CompleteLowerButton = &lower.GetGameObject().AddComponent<Engine::Button>();
    PlayTapSoundOnClick::AddTo(*parts.CompleteLowerButton);

    parts.Panel = frame.Panel;
    auto& window = frame.Root->AddComponent<WindowOrdersCompleted>();
    window.SetParts(parts);
    // No close button is passed, so the window is left through its own buttons or the system back
    // key.
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, nullptr);
    return *frame.Root;
}

void WindowOrdersCompleted::OnConstruct() {
    if (_parts.CompleteRewardedButton) _parts.CompleteRewardedButton->Clicked.Add([this] { OnAdditionalRewardClick(); }, Life());
    if (_parts.CompleteLowerButton) _parts.CompleteLowerButton->Clicked.Add([this] { Continue(); }, Life());
}

void WindowOrdersCompleted::OnOpening(Core::TasksController* const& payload) {
    _sfx.Play("level_complete");
    _tasksController = payload;
    // Reopened at start for a claim still pending, there are no orders: the claim names the level.
    _startedLevel = payload ? payload->StartedLevel() : _claims.Pending().value_or(0);
    // With neither a controller nor a pending claim the level is 0. That does not count as the
    // tutorial, and the reward is filled in only if the tables hold the level.
    const Services::GameLevelsDB& levels = _staticData.GameLevelsDB();
    if (_parts.RewardItemsGroup && levels.Levels().contains(_startedLevel)) {
        std::vector<Core::ItemData> reward = levels.GetLevelConfig(_startedLevel).Reward().Items();
        _parts.RewardItemsGroup->Show(reward, false);
    }
    // Found by path, not through Parts: renaming the box or nesting it deeper would silently leave
    // the picture Build gave it.
    if (Engine::GameObject* zombie = GetGameObject().Find("Panel/Content/Zombie"))
        if (auto* image = zombie->GetComponent<Engine::Image>())
            image->SetSprite(Core::ZombiePictures::Picture(Core::ZombiePictures::ZombieNumberForLevel(levels, _startedLevel)));

    if (_parts.LevelNumber) {
        LocalizeService::UILocalization::Set(*_parts.LevelNumber, TextKeys::OrdersCompletedTitle,
                                             {std::to_string(_startedLevel)});
        // Copied after the title has been set, so it takes the finished text with the level in it.
        if (_parts.LevelNumberAdditional) _parts.LevelNumberAdditional->SetText(_parts.LevelNumber->String());
    }

    // The first level pays the extra bullets at once; later ones for an advertisement,
    // offered only when advertising is available.
    bool tutorial = IsTutorial();
    if (_parts.AdIcon) _parts.AdIcon->SetActive(!tutorial);
    // On the first level the button stays as built and keeps the name "claim". Later it is either
    // hidden, when no hook is set, or given the script name for the paid variant.
    if (!tutorial && _parts.CompleteRewardedButton) {
        if (!_hooks.RewardedAd)
            _parts.CompleteRewardedButton->GetGameObject().SetActive(false);
        else
            _parts.CompleteRewardedButton->GetGameObject().AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Named,
                                                                                              AdButtonName);
    }
    if (_parts.CompleteLowerButton) {
        _parts.CompleteLowerButton->SetInteractable(!tutorial);
        _parts.CompleteLowerButton->GetGameObject().SetActive(!tutorial);
    }
    // On the first level "Continue" is hidden as well, so with back disabled the free bullets are
    // the only way on.
    if (tutorial) SetDisabledSystemBack(true);
    // Must follow the SetActive calls above, since it measures the panel from which buttons are
    // active.
    FitPanel();
    _vibration.TryVibrate();
}

// Both buttons give 1180, the rewarded one alone 1180 - 140 = 1040, "Continue" alone 1180 - 180 =
// 1000, and neither 860.
float WindowOrdersCompleted::PanelHeight(bool rewardedShown, bool lowerShown) {
    return PanelSize.y - (rewardedShown ? 0 : RewardedRowHeight) - (lowerShown ? 0 : LowerRowHeight);
}

void WindowOrdersCompleted::FitPanel() {
    bool rewardedShown = _parts.CompleteRewardedButton && _parts.CompleteRewardedButton->GetGameObject().ActiveSelf();
    bool lowerShown = _parts.CompleteLowerButton && _parts.CompleteLowerButton->GetGameObject().ActiveSelf();
    if (_parts.Panel) _parts.Panel->SetSizeDelta({PanelSize.x, PanelHeight(rewardedShown, lowerShown)});
    // With no rewarded row, "Continue" takes its place.
    if (_parts.CompleteLowerButton && !rewardedShown) {
        // Only the height on the panel changes. It is set to a fixed value and not shifted by an
        // amount, so running this again moves nothing further.
        auto& lower = Engine::RectTransform::Of(_parts.CompleteLowerButton->GetGameObject());
        Engine::Vector2 at = lower.AnchoredPosition();
        lower.SetAnchoredPosition({at.x, RewardedTop});
    }
}

void WindowOrdersCompleted::OnAdditionalRewardClick() {
    if (_collected) return;
    if (IsTutorial()) {
        Collect();
        return;
    }
    if (!_hooks.RewardedAd) return;
    // The callback may come after the window is gone, so it holds a Ref it can test and a separate
    // pointer to the collector factory, which must outlive the window. Nothing is marked as
    // collected yet: an advertisement left early keeps both buttons usable.
    Engine::Ref<WindowOrdersCompleted> self(this);
    Services::IResourceCollectorFactory* collectors = &_collectors;
    _hooks.RewardedAd([self, collectors] {
        if (self)
            self->Collect();
        else
            // Watched to the end after the window went: the bullets are still the player's.
            collectors->Create("ammunition")->GiveReward(RewardBulletsForAd);
    });
}

void WindowOrdersCompleted::Collect() {
    if (_collected) return;
    _collected = true;
    // The bullets are given before the claim is cleared, so if giving them throws, the claim is
    // still pending.
    auto collector = _collectors.Create("ammunition");
    collector->GiveReward(RewardBulletsForAd);
    ClearClaim();
    if (_parts.LevelNumberAdditional) {
        // Climbs from the window itself to the nearest object with a Canvas, or to the root if
        // there is none. The start position is read before the window is told to close, while the
        // text it comes from is still there.
        Engine::GameObject* canvas = &GetGameObject();
        while (canvas->Parent() && !canvas->GetComponent<Engine::Canvas>()) canvas = canvas->Parent();
        collector->CreateEffectAndFly(_parts.LevelNumberAdditional->GetTransform().Position(), *canvas);
    }
    WindowsService().CloseTopmostWindow(nullptr);
}

void WindowOrdersCompleted::Continue() {
    if (_collected) return;
    // Here the flag means that the player has answered, not that bullets were paid; a later
    // Collect on this window then does nothing.
    _collected = true;
    ClearClaim();
    WindowsService().CloseTopmostWindow(nullptr);
}

// Runs twice when a button closes the window, once from its handler and once from OnClosed, so
// clearing an already empty claim must stay harmless.
void WindowOrdersCompleted::ClearClaim() { _claims.Clear(); }

void WindowOrdersCompleted::OnStartClosing() {
    if (_parts.Effect) _parts.Effect->SetTrigger(DisableTrigger);
}

void WindowOrdersCompleted::OnClosed() {
    // However it was closed (the back key too), the player has dealt with it.
    ClearClaim();
    // The map is opened before the event is raised, so listeners run with the new screen already
    // requested.
    _screens.Open<UIScreenLevelMap>(true);
    _hooks.Closed.Invoke();
}

} // namespace UI
