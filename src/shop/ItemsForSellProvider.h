#pragma once

#include "shop/IItemsForSellProvider.h"

namespace Engine {
class IRandom;
}
namespace Services {
class IItemsStorageService;
class IStaticDataProvider;
} // namespace Services

namespace Shop {

// Draws shop offers from the items around what the player's best generators make: for
// the best generator of each category (board and backpack, resources left out) whose best
// item is c, the items c - 1 to c + 1 of its chain, kept inside the chain.
class ItemsForSellProvider final : public IItemsForSellProvider {
public:
    static constexpr int EachItemAmount = 5;

    ItemsForSellProvider(const Services::IItemsStorageService& itemsStorage, const Services::IStaticDataProvider& staticData,
                         Engine::IRandom& random)
        : _itemsStorage(itemsStorage), _staticData(staticData), _random(random) {}

    // In the generators' order, each generator's items rising; empty without a generator.
    std::vector<Core::ItemData> Candidates() const;
    // The candidates doubled until there are enough, then drawn without putting back.
    std::vector<Core::ItemData> Get(int count) override;
    std::vector<Core::ItemAmount> GetAmounts(int count) override;

private:
    const Services::IItemsStorageService& _itemsStorage;
    const Services::IStaticDataProvider& _staticData;
    Engine::IRandom& _random;
};

} // namespace Shop
