#include "ui/screens/HudBar.h"

#include "data/progress/ProgressLevelUp.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/rewards/ResourceCounterIcon.h"
#include "ui/buttons/ButtonOpenEnergyWindow.h"
#include "ui/buttons/ButtonOpenSettingsWindow.h"
#include "ui/buttons/ButtonOpenShopWindow.h"
#include "ui/hud/BalanceView.h"
#include "ui/hud/EnergyTimer.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IWindowsService.h"

#include <string>

namespace UI {

HudBar::Parts HudBar::Build(Engine::GameObject& screen, bool withBackButton) {
    Parts parts;
    Engine::RectTransform& bar = Widgets::Band("HudBar", screen, 0, Height);
    // Dark enough that what scrolls under it (the map's road, the battle's sky) does not show through.
    Widgets::AddImage(bar.GetGameObject(), "", Engine::Color(0.06f, 0.08f, 0.07f, 0.82f));
    parts.Bar = &bar.GetGameObject();
    Engine::GameObject& root = bar.GetGameObject();

    if (withBackButton) parts.BackButton = &Widgets::IconButton(BackButtonName, root, {12, 11}, {88, 88}, "UI/Icons/back");
    // One bar for both screens: the same pieces at the same sizes and spacing, shifted left
    // where there is no back button. Each counter has its plus; the energy countdown hangs
    // under the energy counter, so the counters keep their room for the numbers.
    float left = withBackButton ? 112 : 20;
    Widgets::Counter("LevelCounter", root, {left, Top}, StarWidth, "UI/Icons/level_star");
    float energyLeft = left + StarWidth + Gap;
    Engine::RectTransform& energy =
        Widgets::Counter("EnergyCounter", root, {energyLeft, Top}, EnergyWidth, "UI/Icons/energy", "energy-plus");
    MakeEnergyButton(energy.GetGameObject());
    AddEnergyCountdown(energy.GetGameObject());
    float bulletsLeft = energyLeft + EnergyWidth + Gap;
    Widgets::Counter("BulletsCounter", root, {bulletsLeft, Top}, BulletsWidth, "UI/Icons/ammunition", "bullets-plus");
    Widgets::Counter("CrystalsCounter", root, {bulletsLeft + BulletsWidth + Gap, Top}, CrystalsWidth, "UI/Icons/crystals",
                     "crystals-plus");
    parts.SettingsButton = &Widgets::IconButton(SettingsButtonName, root, {992, Top}, {80, 80}, "UI/Icons/settings");
    if (Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>())
        parts.SettingsButton->GetGameObject().AddComponent<ActionButtons::ButtonOpenSettingsWindow>();
    BindBalances(root);
    BindPlusButtons(root);
    return parts;
}

EnergyTimer* HudBar::AttachEnergyTimer(Engine::GameObject& bar, Services::IResourcesStorageService& resources,
                                       const Engine::IClock& clock) {
    Engine::GameObject* counter = bar.Find("EnergyCounter");
    if (!counter) return nullptr;
    Engine::GameObject* countdown = counter->Find(EnergyTimerName);
    Engine::GameObject* label = countdown ? countdown->Find("Text") : nullptr;
    auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
    auto& timer = counter->AddComponent<EnergyTimer>();
    timer.Construct(resources, clock, countdown, text);
    return &timer;
}

// The whole counter opens the energy window, as its plus does; scripts tap it as "energy".
void HudBar::MakeEnergyButton(Engine::GameObject& counter) {
    counter.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Named, EnergyName);
    if (auto* plate = counter.GetComponent<Engine::Image>()) plate->RaycastTarget = true;
    auto& button = counter.AddComponent<Engine::Button>();
    button.PressedTint = Engine::Color(0.82f, 0.78f, 0.74f, 1);
    PlayTapSoundOnClick::AddTo(button);
    if (Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>())
        ButtonOpenEnergyWindow::AddTo(button);
}

// "Timer" (hidden while energy is full): a tag hanging under the counter's number.
void HudBar::AddEnergyCountdown(Engine::GameObject& counter) {
    Engine::RectTransform& timer = Widgets::Box(EnergyTimerName, counter, {60, 58}, {CountdownWidth, 46});
    Widgets::SliceBar(Widgets::AddImage(timer.GetGameObject(), "UI/progress_bar_back", Palette::Plate), 46);
    auto& text = Widgets::AddText(Widgets::Box("Text", timer.GetGameObject(), {0, 0}, {CountdownWidth, 46}).GetGameObject(), "",
                                  "Title", 38, Palette::TextLight);
    text.Alignment = Engine::TextAnchor::MiddleCenter;
    text.Wrap = false;
    text.MinFontSize = Widgets::MinimumTextSize;
    timer.GetGameObject().SetActive(false);
}

namespace {
template <typename TBalance>
void BindCounter(Engine::GameObject& bar, const char* counterName, const char* resourceName,
                 Services::IResourcesStorageService& resources) {
    Engine::GameObject* counter = bar.Find(counterName);
    if (!counter) return;
    if (Engine::GameObject* icon = counter->Find("Icon")) icon->AddComponent<Services::ResourceCounterIcon>(resourceName);
    Engine::GameObject* value = counter->Find("Value");
    if (auto* text = value ? value->GetComponent<Engine::Text>() : nullptr)
        counter->AddComponent<BalanceView>().Construct<TBalance>(resources, *text);
}
} // namespace

// Each counter's plus leads to where more of it is had.
void HudBar::BindPlusButtons(Engine::GameObject& bar) {
    auto button = [&bar](const char* path) {
        Engine::GameObject* object = bar.Find(path);
        return object ? object->GetComponent<Engine::Button>() : nullptr;
    };
    if (auto* plus = button("EnergyCounter/energy-plus")) ButtonOpenEnergyWindow::AddTo(*plus);
    if (auto* plus = button("BulletsCounter/bullets-plus")) ButtonOpenShopWindow::AddTo(*plus, ShopOpenReason::Bullets);
    if (auto* plus = button("CrystalsCounter/crystals-plus")) ButtonOpenShopWindow::AddTo(*plus, ShopOpenReason::Crystals);
}

// The counters follow the balances and are where flying reward icons land.
void HudBar::BindBalances(Engine::GameObject& bar) {
    auto& services = Infrastructure::GameContext::Current().Services();
    auto& resources = services.Require<Services::IResourcesStorageService>();
    BindCounter<Services::EnergyProgress>(bar, "EnergyCounter", "energy", resources);
    BindCounter<Services::BulletsProgress>(bar, "BulletsCounter", "ammunition", resources);
    BindCounter<Services::CrystalsProgress>(bar, "CrystalsCounter", "crystals", resources);

    // The game screen's level view takes this counter's place; elsewhere it shows the level.
    auto& progress = services.Require<Services::IPersistantProgressService>();
    Engine::GameObject* level = bar.Find("LevelCounter/Value");
    if (auto* text = level ? level->GetComponent<Engine::Text>() : nullptr)
        text->SetText(std::to_string(progress.GetProgress<Data::ProgressLevelUp>().Level));
}

} // namespace UI
