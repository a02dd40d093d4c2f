#pragma once

#include "ui/shop/ShopServices.h"
#include "ui_management/windows/Window.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
namespace Shop {
class ButtonBuyEnergyForCrystals;
class ButtonBuyEnergyForRewardedAd;
} // namespace Shop

namespace UI {

// More energy: for crystals, or for watching an advertisement. Either closes the window.
class WindowEnergyOut final : public TovaneUIManagement::Window {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowEnergyOut";

    // The shop's services of the current run.
    WindowEnergyOut();
    static Engine::GameObject& Build(Engine::GameObject* parent);

    Shop::ButtonBuyEnergyForCrystals* ForCrystals() const { return _forCrystals; }
    Shop::ButtonBuyEnergyForRewardedAd* ForAd() const { return _forAd; }

protected:
    void OnConstruct() override;
    void OnOpening() override;

private:
    Shop::ShopServices _shopServices;
    const Shop::ShopServices* _services = &_shopServices;
    Shop::ButtonBuyEnergyForCrystals* _forCrystals = nullptr;
    Shop::ButtonBuyEnergyForRewardedAd* _forAd = nullptr;
    Engine::Button* _crystalsButton = nullptr;
    Engine::Button* _adButton = nullptr;
    Engine::Text* _balance = nullptr;
};

} // namespace UI
