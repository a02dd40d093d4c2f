/*
 * Gives energy, 30 by default, as the reward for an advertisement. A click only starts the
 * advertisement; paying, the effect, closing the window and the event all happen in its callback.
 */
#include "ui/shop/ButtonBuyEnergyForRewardedAd.h"

#include "ads/IRewardedAdService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/rewards/IResourceCollectorFactory.h"
#include "ui/shop/ShopServices.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/IWindowsService.h"

namespace Shop {

void ButtonBuyEnergyForRewardedAd::Construct(Engine::Button& button, const ShopServices& services) {
    _button = &button;
    _services = &services;
    button.Clicked.Add([this] { Execute(); }, Life());
}

void ButtonBuyEnergyForRewardedAd::Execute() {
    // Everything the callback needs is copied out of the component now, the button's position
    // included, because the component may be gone by the time it runs.
    ShopServices services = *_services;
    int energy = _energyBuyCount;
    Engine::Vector2 from = Engine::RectTransform::Of(GetGameObject()).WorldRect().Center();
    // Tests false once the component is gone, which a plain this pointer could not tell.
    Engine::Ref<ButtonBuyEnergyForRewardedAd> self(this);
    // The reward is paid even should the window have gone meanwhile; only then there is
    // nothing to close.
    _services->RewardedAds.Show([services, energy, from, self] {
        auto collector = services.Collectors.Create("energy");
        collector->GiveReward(energy);
        if (Engine::GameObject* root = services.UIRoot.UIRoot()) collector->CreateEffectAndFly(from, *root);
        if (self) services.Windows.CloseTopmostWindow(nullptr);
        services.Events.RaiseBuyEnergy(Services::ClaimStatus::Reward);
    });
}

} // namespace Shop
