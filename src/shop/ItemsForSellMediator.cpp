/*
 * Runs the shop's offers on the saved shop progress. The constructor renews them when a new day
 * has begun, and CurrentSavedItems when their count is wrong; both go through GenerateNewItems,
 * which draws, stores and saves. TryBuy relies on DefineCanBuyStatus, then hands over the item,
 * lowers the offer's amount, saves and takes the price. The board in the scene is looked up only
 * when an item has to appear on it.
 */
#include "shop/ItemsForSellMediator.h"

#include "core/board/Board.h"
#include "data/progress/ShopProgress.h"
#include "engine/device/IClock.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/progress/ISavedLoadService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

#include <cmath>

namespace Shop {

ItemsForSellMediator::ItemsForSellMediator(Services_ services)
    : _services(services), _itemsForSellProvider(services.ItemsStorage, services.StaticData, services.Random) {
    const auto& shop = _services.Progress.GetProgress<Data::ShopProgress>();
    // A renewal at midnight exactly counts as today's: with midnight at 864000, a last renewal at
    // 864000 keeps the offers and one at 863999 renews them.
    if (StartOfDay(_services.Clock.Now()) <= shop.LastRefreshTime) return;
    try {
        GenerateNewItems();
    } catch (const NoGeneratorsError&) {
        // With nothing saved the first look fails and says so; once is enough.
        if (static_cast<int>(shop.ItemsForSellContainer.Items().size()) == TotalCountValue)
            Engine::Log::Warning("shop: no generator on the board or in the backpack; yesterday's offers stay");
    }
}

std::int64_t ItemsForSellMediator::StartOfDay(double seconds) {
    // For 100000 seconds the quotient is about 1.16, floored to 1, so the day starts at 86400.
    return static_cast<std::int64_t>(std::floor(seconds / static_cast<double>(SecondsPerDay))) * SecondsPerDay;
}

std::int64_t ItemsForSellMediator::Now() const { return static_cast<std::int64_t>(std::trunc(_services.Clock.Now())); }

std::vector<Core::ItemAmount> ItemsForSellMediator::CurrentSavedItems() {
    const auto& items = _services.Progress.GetProgress<Data::ShopProgress>().ItemsForSellContainer.Items();
    if (static_cast<int>(items.size()) == TotalCountValue) return items;
    return GenerateNewItems();
}

std::vector<Core::ItemAmount> ItemsForSellMediator::GenerateNewItems() {
    // Drawing comes first because it may throw: the saved offers and their renewal time are then
    // still untouched.
    std::vector<Core::ItemAmount> items = _itemsForSellProvider.GetAmounts(TotalCountValue);
    auto& shop = _services.Progress.GetProgress<Data::ShopProgress>();
    shop.ItemsForSellContainer.Update(items);
    shop.LastRefreshTime = Now();
    _services.SaveLoad.Save<Data::ShopProgress>();
    return items;
}

const Services::ItemConfig& ItemsForSellMediator::ItemConfig(int itemIndex) const {
    const auto& offer = _services.Progress.GetProgress<Data::ShopProgress>().ItemsForSellContainer.GetByIndex(itemIndex);
    return _services.StaticData.ItemConfigsDB().GetConfig(offer.ItemData());
}

BuyItemResult ItemsForSellMediator::DefineCanBuyStatus(int index) const {
    const auto& offer = _services.Progress.GetProgress<Data::ShopProgress>().ItemsForSellContainer.GetByIndex(index);
    if (offer.Amount() <= 0) return BuyItemResult::NoItemsLeft;
    // Price is judged before space, so a player short of bullets gets NotEnoughCurrency even with
    // a full board. Having exactly the price is enough, and the rewarded slot skips the price
    // check.
    if (IsRewardedSlot(index) || _services.Resources.Value<Services::BulletsProgress>() >= ItemConfig(index).CostBuyBullets())
        return _services.ItemsStorage.HasEmptyCellOnBoard() ? BuyItemResult::CanBuy : BuyItemResult::NoSpace;
    return BuyItemResult::NotEnoughCurrency;
}

PurchaseOutcome ItemsForSellMediator::TryBuy(int index) {
    BuyItemResult status = DefineCanBuyStatus(index);
    // The advertisement was watched already: a board that filled up meanwhile sends the
    // item to the gift box rather than taking the reward away.
    bool toGift = status == BuyItemResult::NoSpace && IsRewardedSlot(index);
    if (status != BuyItemResult::CanBuy && !toGift) return PurchaseOutcome::Refused;

    auto& shop = _services.Progress.GetProgress<Data::ShopProgress>();
    Core::ItemData item = shop.ItemsForSellContainer.GetByIndex(index).ItemData();
    // The rewarded slot costs no bullets; a price of 0 also skips the AddValue call below.
    int price = IsRewardedSlot(index) ? 0 : ItemConfig(index).CostBuyBullets();
    Core::ItemData items[] = {item};
    Services::AddingItemsResult added = _services.ItemsStorage.AddItemsInRandomCellsOrGift(items);
    // The storage service has already chosen the cell, so the board must create the item at that
    // same coordinate. With no board in the scene this step is skipped and the purchase still goes
    // on.
    if (!added.BoardItems.empty())
        if (Core::Board* board = Board()) board->CreateItemWithNoSave(added.BoardItems.front().Coord(), item);

    shop.ItemsForSellContainer.DecrementAmountByIndex(index);
    _services.SaveLoad.Save<Data::ShopProgress>();
    if (price > 0) _services.Resources.AddValue<Services::BulletsProgress>(-price);
    return added.BoardItems.empty() ? PurchaseOutcome::InGift : PurchaseOutcome::OnBoard;
}

void ItemsForSellMediator::SetBoard(Core::Board* board) {
    _board = board;
    // Set even for a null board, so that Board() does not search the scene after the caller has
    // said there is none.
    _boardLookedFor = true;
}

Core::Board* ItemsForSellMediator::Board() {
    if (!_board && !_boardLookedFor && Engine::World::HasCurrent()) {
        // Marked only once a world exists, so earlier calls leave the search for later. After that
        // the scene is walked a single time, and the first board met is kept.
        _boardLookedFor = true;
        Engine::World::Current().ForEachObject([this](Engine::GameObject& object) {
            if (!_board)
                if (auto* board = object.GetComponent<Core::Board>()) _board = board;
        });
    }
    return _board.Get();
}

} // namespace Shop
