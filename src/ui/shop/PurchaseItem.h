#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
namespace Services {
class GameProduct;
}

namespace Shop {

class PurchaseRewardView;
struct ShopServices;

// One product of the store in the shop: what it pays, its price as the store gives it,
// and its buy button.
class PurchaseItem final : public Engine::Component {
public:
    static constexpr float Width = 920;
    static constexpr float Height = 200;

    // `number` from 1 names the buy button for scripts: product-1, ...
    static PurchaseItem& Build(Engine::GameObject& parent, Engine::Vector2 topLeft, int number, const std::string& id);

    void Construct(const ShopServices& services);
    const std::string& ID() const { return _id; }
    Engine::Button* BuyButton() const { return _buttonBuy; }
    const std::string& PriceText() const;
    void OnBuyClick();

private:
    void ShowPrice();
    void OnProductBought(const Services::GameProduct& product);

    std::string _id;
    const ShopServices* _services = nullptr;
    PurchaseRewardView* _purchaseRewardView = nullptr;
    Engine::Button* _buttonBuy = nullptr;
    Engine::Text* _price = nullptr;
    Engine::Text* _title = nullptr;
};

} // namespace Shop
