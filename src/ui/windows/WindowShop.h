#pragma once

#include "engine/scene/Ref.h"
#include "ui/shop/ShopServices.h"
#include "ui/windows/ShopOpenReason.h"
#include "ui/windows/WarningType.h"
#include "ui_management/windows/PayloadWindow.h"

#include <vector>

namespace Engine {
class GameObject;
class ScrollRect;
} // namespace Engine
namespace Shop {
class BulletBuyItem;
class PurchaseItem;
class ShopItemsForSale;
} // namespace Shop

namespace UI {

// The shop: the day's item offers for bullets (one for an advertisement), bullet packs for
// crystals, and the store's packs for money, in one scrolling list. Opened from the shop
// button, the counters' plus buttons, or wherever the player is short of something:
//   windows.OpenInCurrentLayer<WindowShop>(ShopOpenReason::None);
//   windows.OpenInHigherLayer<WindowShop>(ShopOpenReason::Bullets);
// The reason scrolls to the bullet packs (Bullets) or the crystal packs (Crystals).
class WindowShop final : public TovaneUIManagement::PayloadWindow<ShopOpenReason> {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowShop";
    static constexpr const char* BulletPacks[] = {"bullets_small", "bullets_medium", "bullets_large"};

    // The shop's services of the current run.
    WindowShop();
    static Engine::GameObject& Build(Engine::GameObject* parent);

    ShopOpenReason Reason() const { return _shopOpenReason; }
    Engine::ScrollRect* ScrollView() const { return _scrollRect.Get(); }
    Shop::ShopItemsForSale* Offers() const { return _offers.Get(); }
    const std::vector<Engine::Ref<Shop::BulletBuyItem>>& Packs() const { return _packs; }
    const std::vector<Engine::Ref<Shop::PurchaseItem>>& Products() const { return _products; }
    // Scrolls so that the section of the reason is at the top.
    void ScrollTo(ShopOpenReason reason);
    // Where each section starts in the list.
    static float SectionTop(ShopOpenReason reason);

protected:
    void OnConstruct() override;
    void OnOpening(const ShopOpenReason& payload) override;

private:
    void ShortOf(WarningType warning, ShopOpenReason section);

    Shop::ShopServices _shopServices;
    const Shop::ShopServices* _services = &_shopServices;
    ShopOpenReason _shopOpenReason = ShopOpenReason::None;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Shop::ShopItemsForSale> _offers;
    std::vector<Engine::Ref<Shop::BulletBuyItem>> _packs;
    std::vector<Engine::Ref<Shop::PurchaseItem>> _products;
    Engine::GameObject* _list = nullptr;
};

} // namespace UI
