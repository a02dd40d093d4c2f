#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class Button;
}

namespace Shop {

struct ShopServices;

// Energy for crystals. Without enough crystals it leads to the crystal packs of the shop.
class ButtonBuyEnergyForCrystals final : public Engine::Component {
public:
    int _energyBuyCount = 100;
    int _crystalsForEnergyCount = 10;

    void Construct(Engine::Button& button, const ShopServices& services);
    // Returns whether energy was bought.
    bool Execute();

private:
    Engine::Button* _button = nullptr;
    const ShopServices* _services = nullptr;
};

} // namespace Shop
