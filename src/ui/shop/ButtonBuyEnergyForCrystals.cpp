/*
 * Sells a fixed amount of energy for crystals, by default 100 for 10. Construct connects the
 * button to Execute, which either opens the shop at its crystals or completes the trade, closes
 * the topmost window and reports the purchase.
 */
#include "ui/shop/ButtonBuyEnergyForCrystals.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/ResourceCollectorFactory.h"
#include "ui/shop/ShopServices.h"
#include "ui/windows/ShopOpenReason.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/IWindowsService.h"

namespace Shop {

void ButtonBuyEnergyForCrystals::Construct(Engine::Button& button, const ShopServices& services) {
    _button = &button;
    _services = &services;
    button.Clicked.Add([this] { Execute(); }, Life());
}

bool ButtonBuyEnergyForCrystals::Execute() {
    auto& resources = _services->Resources;
    // Exactly 10 crystals are enough at the default price. With 9 the balances stay untouched and
    // the shop opens in a higher layer.
    if (resources.Value<Services::CrystalsProgress>() < _crystalsForEnergyCount) {
        _services->Windows.OpenInHigherLayer<UI::WindowShop>(UI::ShopOpenReason::Crystals);
        return false;
    }
    resources.AddValue<Services::CrystalsProgress>(-_crystalsForEnergyCount);
    // Paid straight into storage, so the collector below must not give the reward as well, or the
    // energy would count twice.
    resources.AddValue<Services::EnergyProgress>(_energyBuyCount);
    // Only the effect: the energy is in already.
    if (Engine::GameObject* root = _services->UIRoot.UIRoot())
        _services->Collectors.Create("energy")->CreateEffectAndFly(
            Engine::RectTransform::Of(GetGameObject()).WorldRect().Center(), *root);
    _services->Windows.CloseTopmostWindow(nullptr);
    _services->Events.RaiseBuyEnergy(Services::ClaimStatus::Gems);
    return true;
}

} // namespace Shop
