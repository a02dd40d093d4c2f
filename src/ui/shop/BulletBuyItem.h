#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
namespace Services {
class BuyBulletConfig;
}

namespace Shop {

struct ShopServices;

// A pack of bullets for crystals, one row of the bullet pack table.
class BulletBuyItem final : public Engine::Component {
public:
    static constexpr float Width = 290;
    static constexpr float Height = 420;

    // `number` from 1 names its button for scripts: bullets-pack-1, ...
    static BulletBuyItem& Build(Engine::GameObject& parent, Engine::Vector2 topLeft, int number, const std::string& picture);

    // Throws std::out_of_range naming the table and the pack when the table lacks it.
    // `onShort` runs when the crystals do not cover it.
    void Construct(const std::string& id, const ShopServices& services, std::function<void()> onShort);
    // Returns whether the pack was bought.
    bool TryInitBuy();

    const std::string& ID() const { return _id; }
    Engine::Button* BuyButton() const { return _buttonBuy; }

private:
    std::string _id;
    const Services::BuyBulletConfig* _config = nullptr;
    const ShopServices* _services = nullptr;
    std::function<void()> _onShort;
    Engine::Button* _buttonBuy = nullptr;
    Engine::Text* _bulletsAmount = nullptr;
    Engine::Text* _price = nullptr;
};

} // namespace Shop
