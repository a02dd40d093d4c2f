/*
 * Shows the player's level, the progress towards the next one and its rewards, and moves the saved
 * level on when experience has passed it. Build creates two alternative bottom blocks, one for
 * claiming and one for carrying on. OnOpening compares the saved level with the level earned by
 * experience, stores the answer in _canClaim and shows the matching block. The saved level is
 * raised at opening, not at the tap on the button; the buttons just close the window, and OnClosed
 * then notifies through the level service if there was a claim.
 */
#include "ui/windows/WindowLevelUp.h"

#include "core/info/InfoItemsGroup.h"
#include "core/levels/Sfx.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"
#include "services/levelup/ILevelUpService.h"
#include "services/staticdata/tables/LevelUpConfig.h"
#include "ui/hud/LevelUpProgressbar.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/RewardItemTemplate.h"
#include "ui/windows/WindowFrame.h"
#include "ui_management/IWindowsService.h"

#include <stdexcept>

namespace UI {

namespace {
using LocalizeService::TextKeys;
constexpr Engine::Vector2 PanelSize{900, 1060};

// The button is made with an empty caption and its "Label" child is then tied to a text key. If no
// such child is found, the caption stays empty without an error.
Engine::Button& PlainButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft, const char* labelKey) {
    Engine::Button& button = Widgets::OrangeButton(name, parent, topLeft, {520, 150}, "");
    if (Engine::GameObject* label = button.GetGameObject().Find("Label"))
        if (auto* text = label->GetComponent<Engine::Text>()) LocalizeService::UILocalization::Add(*text, labelKey);
    return button;
}
} // namespace

WindowLevelUp::WindowLevelUp()
    : _levelUpService(Infrastructure::GameContext::Current().Services().Require<Services::ILevelUpService>()) {}

Engine::GameObject& WindowLevelUp::Build(Engine::GameObject* parent) {
    // The reward row below is given this template's path, so it has to be registered before the
    // window opens and shows rewards.
    RewardItemTemplate::Register();
    auto frame = WindowFrame::Build("WindowLevelUp", parent, "", PanelSize, true);
    LocalizeService::UILocalization::Add(*frame.Title, TextKeys::LevelUpTitle);
    Engine::GameObject& content = frame.Content->GetGameObject();
    float width = PanelSize.x - 80;
    Parts parts;

    Engine::RectTransform& star = Widgets::Box("Star", content, {width / 2 - 140, 0}, {280, 280});
    Widgets::AddImage(star.GetGameObject(), "UI/Icons/level_star").PreserveAspect = true;
    auto& level = Widgets::AddText(Widgets::Box("Level", star.GetGameObject(), {0, 20}, {280, 250}).GetGameObject(), "", "Title",
                                   120, Palette::TextLight);
    level.TextOutline.enabled = true;
    level.TextOutline.color = Palette::PanelBorder;
    parts.LevelText = &level;

    Engine::RectTransform& barBack = Widgets::Box("Bar", content, {width / 2 - 300, 300}, {600, 64});
    Widgets::SliceBar(Widgets::AddImage(barBack.GetGameObject(), "UI/progress_bar_back", Palette::PanelBorder), 64);
    Engine::RectTransform& barFill = Widgets::Box("Fill", barBack.GetGameObject(), {0, 0}, {600, 64});
    auto& fill = Widgets::AddImage(barFill.GetGameObject(), "UI/progress_bar_fill", Palette::Experience);
    fill.ImageType = Engine::Image::Type::Filled;
    fill.Method = Engine::Image::FillMethod::Horizontal;
    Widgets::SliceBar(fill, 64);
    auto& progress = Widgets::AddText(Widgets::Box("Progress", barBack.GetGameObject(), {0, 0}, {600, 64}).GetGameObject(), "",
                                      "Title", 48, Palette::TextLight);
    progress.TextOutline.enabled = true;
    progress.TextOutline.color = Palette::PanelBorder;
    parts.LevelUpProgressbar = &barBack.GetGameObject().AddComponent<LevelUpProgressbar>();
    parts.LevelUpProgressbar->Construct(fill, &progress);

    Engine::RectTransform& rewardsBlock = Widgets::Box("RewardsBlock", content, {0, 390}, {width, 240});
    parts.RewardsRow = &rewardsBlock.GetGameObject();
    auto& rewardLabel =
        Widgets::AddText(Widgets::Box("RewardLabel", rewardsBlock.GetGameObject(), {0, 0}, {width, 60}).GetGameObject(), "",
                         "Body", 40, Palette::TextDark);
    LocalizeService::UILocalization::Add(rewardLabel, TextKeys::LevelUpNextRewards);
    Engine::RectTransform& rewards =
        Widgets::Box("Rewards", rewardsBlock.GetGameObject(), {0, 70}, {width, RewardItemTemplate::Size});
    auto& row = rewards.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.Spacing = 24;
    row.ChildAlignment = Engine::TextAnchor::MiddleCenter;
    parts.InfoItemsGroup = &rewards.GetGameObject().AddComponent<Core::InfoItemsGroup>();
    parts.InfoItemsGroup->Construct(RewardItemTemplate::Path);

    Engine::RectTransform& claim = Widgets::Box("ClaimContent", content, {0, 650}, {width, 260});
    LocalizeService::UILocalization::Add(
        Widgets::AddText(Widgets::Box("Message", claim.GetGameObject(), {0, 0}, {width, 70}).GetGameObject(), "", "Title", 60,
                         Palette::TextDark),
        TextKeys::LevelUpReached);
    PlainButton("claim", claim.GetGameObject(), {width / 2 - 260, 90}, TextKeys::ButtonClaim);
    parts.ClaimContent = &claim.GetGameObject();

    // Takes the same place as ClaimContent; OnOpening activates one of the two.
    Engine::RectTransform& keepOn = Widgets::Box("ContinueContent", content, {0, 650}, {width, 260});
    LocalizeService::UILocalization::Add(
        Widgets::AddText(Widgets::Box("Message", keepOn.GetGameObject(), {0, 0}, {width, 70}).GetGameObject(), "", "Body", 40,
                         Palette::TextDark),
        TextKeys::LevelUpEarnMore);
    PlainButton("continue", keepOn.GetGameObject(), {width / 2 - 260, 90}, TextKeys::ButtonContinue);
    parts.ContinueContent = &keepOn.GetGameObject();

    auto& window = frame.Root->AddComponent<WindowLevelUp>();
    window.SetParts(parts);
    window.Configure(TovaneUIManagement::AnimationId::FadeAndScale, true, frame.CloseButton);
    return *frame.Root;
}

void WindowLevelUp::OnConstruct() {
    // The paths repeat the object names from Build and from WindowFrame, so renaming an object
    // there silently leaves its button without a handler. Both buttons do the same thing; what
    // sets a claim apart is _canClaim, read in OnClosed.
    for (const char* path : {"Panel/Content/ClaimContent/claim", "Panel/Content/ContinueContent/continue"})
        if (Engine::GameObject* object = GetGameObject().Find(path))
            if (auto* button = object->GetComponent<Engine::Button>())
                button->Clicked.Add([this] { WindowsService().CloseTopmostWindow(nullptr); }, Life());
}

void WindowLevelUp::OnOpening() {
    Engine::Log::Debug("Levelup OnOpening");
    // Decided once and stored, because the increment below changes the comparison: with saved
    // level 3 and earned level 4 it is true now, but 4 against 4 would be false afterwards.
    _canClaim = _levelUpService.CurrentSavedLevel() < _levelUpService.GetRealLevelByExp();
    // Must come before the increment, so that the bar is drawn for the level being completed and
    // not for the one after it.
    if (_parts.LevelUpProgressbar) _parts.LevelUpProgressbar->ShowImmediately(_levelUpService);
    // At the maximum level there is no next config to ask for, so the lookup is skipped and the
    // rewards block hidden.
    bool hasNext = _levelUpService.CurrentSavedLevel() < _levelUpService.MaxLevel();
    if (hasNext && _parts.InfoItemsGroup) {
        // Also read before the increment: with saved level 3 these are the rewards of level 4, the
        // level being claimed. After it, the same expression would give those of level 5.
        std::vector<Core::ItemData> items = _levelUpService.GetConfig(_levelUpService.CurrentSavedLevel() + 1).Reward().Items();
        _parts.InfoItemsGroup->Show(items, false);
    }
    if (_parts.RewardsRow) _parts.RewardsRow->SetActive(hasNext);
    if (_canClaim) {
        _levelUpService.IncrementSavedLevel();
        _sfx.Play("unlock");
    }
    // Read again after the increment, so a claim shows the level just reached, while the bar above
    // still stands for the previous one.
    if (_parts.LevelText) _parts.LevelText->SetText(std::to_string(_levelUpService.CurrentSavedLevel()));
    if (_parts.ClaimContent) _parts.ClaimContent->SetActive(_canClaim);
    if (_parts.ContinueContent) _parts.ContinueContent->SetActive(!_canClaim);
    // During a claim the frame's close button is hidden, which leaves the claim button as the one
    // shown in the window.
    if (CloseButton()) CloseButton()->GetGameObject().SetActive(!_canClaim);
    // The same row serves both cases, so its label is switched between the rewards being received
    // and those still ahead.
    if (Engine::GameObject* label = GetGameObject().Find("Panel/Content/RewardsBlock/RewardLabel"))
        if (auto* text = label->GetComponent<Engine::Text>())
            LocalizeService::UILocalization::Set(*text, _canClaim ? TextKeys::LevelUpYourRewards : TextKeys::LevelUpNextRewards);
}

void WindowLevelUp::OnClosed() {
    // Done here rather than in the button handler, so it follows the closing itself, however that
    // was started. Without a claim nothing is raised.
    if (_canClaim) _levelUpService.RaiseCanModifyView();
}

} // namespace UI
