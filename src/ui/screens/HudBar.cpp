#include "ui/screens/HudBar.h"

#include "data/progress/ProgressLevelUp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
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
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"
#include "ui_management/IWindowsService.h"

#include <string>

namespace UI {

HudBar::Parts HudBar::Build(Engine::GameObject& screen, bool withBackButton) {
    Parts parts;
    Engine::RectTransform& bar = Widgets::Band("HudBar", screen, 0, Height);
    Widgets::AddImage(bar.GetGameObject(), "", Engine::Color(0, 0, 0, 0.45f));
    parts.Bar = &bar.GetGameObject();
    Engine::GameObject& root = bar.GetGameObject();

    if (withBackButton) parts.BackButton = &Widgets::IconButton(BackButtonName, root, {12, 11}, {88, 88}, "UI/Icons/back");
    // One bar for both screens: the same pieces at the same sizes, shifted left where there
    // is no back button. The energy counter is wider: it also shows the countdown.
    float left = withBackButton ? 118 : 24;
    float energyLeft = left + 174;
    float energyWidth = 290;
    float next = energyLeft + energyWidth + 18;
    Widgets::Counter("LevelCounter", root, {left, 15}, 150, "UI/Icons/level_star");
    Engine::RectTransform& energy =
        Widgets::Counter("EnergyCounter", root, {energyLeft, 15}, energyWidth, "UI/Icons/energy", "energy-plus");
    AddEnergyCountdown(energy.GetGameObject(), energyWidth);
    Widgets::Counter("BulletsCounter", root, {next, 15}, 200, "UI/Icons/ammunition", "bullets-plus");
    Widgets::Counter("CrystalsCounter", root, {next + 214, 15}, 200, "UI/Icons/crystals", "crystals-plus");
    parts.SettingsButton = &Widgets::IconButton(SettingsButtonName, root, {1000, 15}, {80, 80}, "UI/Icons/settings");
    if (Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>())
        parts.SettingsButton->GetGameObject().AddComponent<ActionButtons::ButtonOpenSettingsWindow>();
    BindBalances(root);
    BindPlusButtons(root);
    return parts;
}

// The value keeps the left part; "Timer" (hidden while energy is full) the part before the plus.
void HudBar::AddEnergyCountdown(Engine::GameObject& counter, float width) {
    constexpr float ValueWidth = 100;
    constexpr float TimerLeft = 86 + ValueWidth;
    if (Engine::GameObject* value = counter.Find("Value")) Engine::RectTransform::Of(*value).SetSizeDelta({ValueWidth, 80});
    Engine::RectTransform& timer = Widgets::Box(EnergyTimerName, counter, {TimerLeft, 0}, {width - TimerLeft - 64, 80});
    auto& text = Widgets::AddText(timer.GetGameObject(), "", "Title", 40, Palette::TextLight);
    text.Alignment = Engine::TextAnchor::MiddleCenter;
    text.Wrap = false;
    text.MinFontSize = 28;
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
