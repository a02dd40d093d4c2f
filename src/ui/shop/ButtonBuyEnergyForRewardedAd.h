#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Shop {

struct ShopServices;

// Energy for watching an advertisement to the end.
class ButtonBuyEnergyForRewardedAd final : public Engine::Component {
public:
    int _energyBuyCount = 30;

    void Construct(Engine::Button& button, const ShopServices& services);
    void Execute();

private:
    Engine::Button* _button = nullptr;
    const ShopServices* _services = nullptr;
};

} // namespace Shop
