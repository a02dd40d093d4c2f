/*
 * Chooses what the shop offers. Candidates collects the items near the best one each generator
 * makes, Get draws the wanted number from that pool at random, and GetAmounts gives each drawn
 * item the same fixed amount.
 */
#include "shop/ItemsForSellProvider.h"

#include "data/items/ItemDataExtension.h"
#include "engine/device/IRandom.h"
#include "engine/log/Log.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/CategoriesConfig.h"
#include "services/staticdata/tables/GeneratorConfig.h"
#include "services/staticdata/tables/GeneratorsDB.h"

#include <algorithm>
#include <string>

namespace Shop {

std::vector<Core::ItemData> ItemsForSellProvider::Candidates() const {
    std::vector<Core::ItemData> candidates;
    for (const Core::ItemData& generator : _itemsStorage.BoardAndBackpackMaxRegularGenerators()) {
        const Services::GeneratorConfig* config = _staticData.GeneratorsDB().FindGeneratorConfig(generator);
        if (!config) {
            Engine::Log::Warning("shop: no generator row for " + Core::ItemDataExtension::ID(generator) + "; it adds no offers");
            continue;
        }
        // The best plain item of its own chain; parts and other chains' items do not count.
        int best = 0;
        for (const Core::ItemData& item : config->Items())
            if (item.ItemType() == Core::ItemType::Standard && item.Category() == generator.Category())
                best = std::max(best, item.Number());
        if (best == 0) continue;
        int chain = _staticData.CategoriesConfig().CategoryConfig(generator.Category()).MainItems();
        // Besides skipping an empty chain, this keeps std::clamp valid, which needs its lower
        // bound of 1 not to exceed the chain length.
        if (chain < 1) continue;
        // In a chain of 8, a best item of 5 gives 4 to 6, 1 gives 1 to 2, and 8 gives 7 to 8.
        int from = std::clamp(best - 1, 1, chain);
        int to = std::min(best + 1, chain);
        for (int number = from; number <= to; ++number) candidates.emplace_back(generator.Category(), number);
    }
    return candidates;
}

std::vector<Core::ItemData> ItemsForSellProvider::Get(int count) {
    std::vector<Core::ItemData> pool = Candidates();
    // Must come before the doubling, which would never end on an empty pool.
    if (pool.empty()) throw NoGeneratorsError();
    while (static_cast<int>(pool.size()) < count) {
        // A vector may not insert its own range into itself, hence the copy. Doubling keeps the
        // odds equal: 3 candidates become 6 for a count of 6, each present twice.
        std::vector<Core::ItemData> copy = pool;
        pool.insert(pool.end(), copy.begin(), copy.end());
    }
    std::vector<Core::ItemData> drawn;
    std::string ids;
    for (int i = 0; i < count; ++i) {
        int index = _random.Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<std::size_t>(index)]);
        std::string id = Core::ItemDataExtension::ID(drawn.back());
        Engine::Log::Info("shop: drew " + id);
        ids += (ids.empty() ? "" : ", ") + id;
        // Each entry can be drawn once, but a doubled item may still appear in several offers. The
        // pool starts with at least count entries, so it cannot run out during the draws.
        pool.erase(pool.begin() + index);
    }
    Engine::Log::Info(std::to_string(count) + " " + ids);
    return drawn;
}

std::vector<Core::ItemAmount> ItemsForSellProvider::GetAmounts(int count) {
    std::vector<Core::ItemAmount> amounts;
    for (const Core::ItemData& item : Get(count)) amounts.emplace_back(item, EachItemAmount);
    return amounts;
}

} // namespace Shop
