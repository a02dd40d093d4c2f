#pragma once

#include "engine/scene/Ref.h"
#include "shop/IItemsForSellMediator.h"
#include "shop/ItemsForSellProvider.h"

#include <cstdint>

namespace Core {
class Board;
}
namespace Engine {
class IClock;
}
namespace Services {
class IItemsStorageService;
class IPersistantProgressService;
class IResourcesStorageService;
class ISavedLoadService;
class IStaticDataProvider;
} // namespace Services

namespace Shop {

// Six offers: five for bullets, the last for watching an advertisement, each up to five
// times. They are renewed at the first look after local midnight, and saved at once with
// the time of their renewal.
class ItemsForSellMediator final : public IItemsForSellMediator {
public:
    static constexpr int TotalCountValue = 6;
    static constexpr int RewardedIndex = TotalCountValue - 1;
    static constexpr std::int64_t SecondsPerDay = 86400;

    struct Services_ {
        Services::IItemsStorageService& ItemsStorage;
        Services::IPersistantProgressService& Progress;
        Services::ISavedLoadService& SaveLoad;
        const Services::IStaticDataProvider& StaticData;
        Services::IResourcesStorageService& Resources;
        const Engine::IClock& Clock;
        Engine::IRandom& Random;
    };

    // Renews the offers when the last renewal was before today's midnight.
    explicit ItemsForSellMediator(Services_ services);

    std::vector<Core::ItemAmount> CurrentSavedItems() override;
    PurchaseOutcome TryBuy(int index) override;
    std::vector<Core::ItemAmount> GenerateNewItems() override;
    const Services::ItemConfig& ItemConfig(int itemIndex) const override;
    int TotalCount() const override { return TotalCountValue; }
    BuyItemResult DefineCanBuyStatus(int index) const override;

    static bool IsRewardedSlot(int index) { return index == RewardedIndex; }
    // Local midnight at the start of the day of `seconds` (seconds since 1970, local clock).
    static std::int64_t StartOfDay(double seconds);
    // A board shown in the scene gets bought items at once; none is fine (the level map).
    void SetBoard(Core::Board* board);

private:
    Core::Board* Board();
    std::int64_t Now() const;

    Services_ _services;
    ItemsForSellProvider _itemsForSellProvider;
    Engine::Ref<Core::Board> _board;
    bool _boardLookedFor = false;
};

} // namespace Shop
