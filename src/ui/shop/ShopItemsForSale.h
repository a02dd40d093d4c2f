#pragma once

#include "localization/TextKeys.h"

#include "data/items/ItemAmount.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/shop/ShopServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Shop {

class ItemForSale;
class ItemsForSellMediator;
class ShopItemsTimer;

// The shop's six offers with the countdown to their daily renewal and a refresh for an
// advertisement. Without a generator to draw from it shows a notice instead of offers.
class ShopItemsForSale final : public Engine::Component {
public:
    static constexpr const char* NoOffersText = LocalizeService::TextKeys::ShopNoOffers;
    static constexpr float RefreshSwapSeconds = 0.5f;
    static constexpr float RefreshLockSeconds = 1.0f;

    struct Parts {
        std::vector<Engine::GameObject*> Cells;
        ShopItemsTimer* Timer = nullptr;
        Engine::Button* RefreshButton = nullptr;
        Engine::Text* Notice = nullptr;
    };

    ShopItemsForSale();
    ~ShopItemsForSale() override;

    // `onShortOfBullets` runs when the player taps an offer they cannot pay for.
    void Construct(Parts parts, const ShopServices& services, std::function<void()> onShortOfBullets);
    void OnRefreshClick();
    void Refresh();

    std::vector<ItemForSale*> Offers() const;
    ItemsForSellMediator& Mediator() const { return *_itemsForSellMediator; }
    bool Refreshing() const { return _refreshing; }

private:
    void CreateViews(const std::vector<Core::ItemAmount>& items);
    std::optional<std::vector<Core::ItemAmount>> TryRenew();
    Engine::Routine SwapViews(std::vector<Core::ItemAmount> items);

    Parts _parts;
    std::optional<ShopServices> _services;
    std::function<void()> _onShortOfBullets;
    std::unique_ptr<ItemsForSellMediator> _itemsForSellMediator;
    std::vector<Engine::Ref<ItemForSale>> _itemsForSales;
    bool _refreshing = false;
};

} // namespace Shop
