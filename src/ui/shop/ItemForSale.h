#pragma once

#include "localization/TextKeys.h"

#include "core/levels/Sfx.h"
#include "data/items/ItemAmount.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/gameevents/ClaimStatus.h"

#include <functional>
#include <string>

namespace Core {
class ItemInfoImage;
}
namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Shop {

class IItemsForSellMediator;
enum class PurchaseOutcome;
struct ShopServices;

// One offer of the shop: the item, how many are left, and its price in bullets, or an
// advertisement on the last slot. A purchase flies a copy of the picture away.
class ItemForSale final : public Engine::Component {
public:
    static constexpr float Width = 290;
    static constexpr float Height = 480;
    // Text keys; the amount's {0} is how many are left.
    static constexpr const char* AmountFormat = LocalizeService::TextKeys::ShopLeft;
    static constexpr const char* SoldOutText = LocalizeService::TextKeys::ShopSoldOut;
    static constexpr const char* BoughtText = LocalizeService::TextKeys::ShopBought;

    // The offer's template, built into the slot's container; `slot` is 0-based.
    static ItemForSale& Build(Engine::GameObject& cell, int slot);

    // `onShort` runs when the player cannot pay (not enough bullets).
    void Construct(int index, const Core::ItemAmount& itemAmount, IItemsForSellMediator& mediator, const ShopServices& services,
                   std::function<void()> onShort);
    void LockButtons();

    int Index() const { return _index; }
    bool IsForRewardedVideo() const { return _isForRewardedVideo; }
    const Core::ItemData& Item() const { return _itemData; }
    Engine::Button* BuyButton() const { return _buyButton; }
    Engine::Button* RewardedVideoButton() const { return _rewardedVideoButton; }
    const std::string& AmountText() const;
    // What the last tap ended in.
    const std::string& State() const;

    void OnBuyClick();
    void OnRewardedVideoClick();

private:
    PurchaseOutcome ProcessPurchase(Services::ClaimStatus status);
    void RefreshAmount();
    void PlayNoSpace();
    void FlyAway(PurchaseOutcome outcome);

    Core::Sfx _sfx;
    int _index = 0;
    IItemsForSellMediator* _itemsForSellMediator = nullptr;
    const ShopServices* _services = nullptr;
    std::function<void()> _onShort;
    Core::ItemInfoImage* _itemInfoImage = nullptr;
    Engine::Text* _name = nullptr;
    Engine::Text* _amountText = nullptr;
    Engine::Text* _price = nullptr;
    Engine::Text* _state = nullptr;
    Engine::Button* _buyButton = nullptr;
    Engine::Button* _rewardedVideoButton = nullptr;
    Engine::GameObject* _imageOnly = nullptr;
    std::string _initialTextAmount = AmountFormat;
    bool _isForRewardedVideo = false;
    Core::ItemData _itemData;
};

} // namespace Shop
