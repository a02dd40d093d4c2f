#pragma once

#include "data/items/ItemAmount.h"
#include "shop/BuyItemResult.h"

#include <vector>

namespace Services {
class ItemConfig;
}

namespace Shop {

// Where a taken offer went.
enum class PurchaseOutcome {
    Refused,
    OnBoard,
    // The board was full after an advertisement: the item waits in the gift box.
    InGift,
};

// The rules of the shop's offers: what can be taken, taking one, renewing them.
class IItemsForSellMediator {
public:
    virtual ~IItemsForSellMediator() = default;
    // The saved offers, renewed first unless there are exactly TotalCount of them. Throws
    // NoGeneratorsError when they need renewing and nothing can be drawn.
    virtual std::vector<Core::ItemAmount> CurrentSavedItems() = 0;
    // Takes the offer when its status allows; a rewarded slot already paid for by an
    // advertisement gives its item to the gift box when the board is full.
    virtual PurchaseOutcome TryBuy(int index) = 0;
    // Throws NoGeneratorsError when nothing can be drawn; the saved offers stay.
    virtual std::vector<Core::ItemAmount> GenerateNewItems() = 0;
    virtual const Services::ItemConfig& ItemConfig(int itemIndex) const = 0;
    virtual int TotalCount() const = 0;
    virtual BuyItemResult DefineCanBuyStatus(int index) const = 0;
};

} // namespace Shop
