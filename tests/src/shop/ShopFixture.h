/*
 * Wires the real progress, storage and resource services to the shipped tables, a store in memory,
 * a clock set by hand and a seeded random. A test shapes the live progress with Board, SetBullets
 * and SavedOffers, then builds a Mediator, and compares with Shop() for the live state or
 * SavedShop() for what reached the store. Saved offers have to be in place before Mediator(),
 * because building it may already renew them.
 */
#pragma once

#include "data/items/ItemDataExtension.h"
#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/itemsstorage/ItemsStorageService.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/ResourcesStorageService.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/unlocked/UnlockedItemsService.h"
#include "shop/ItemsForSellMediator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tests {

// The shop's rules over the shipped tables and real services on a store in memory.
class ShopRules : public ::testing::Test {
protected:
    // 2027-01-15T10:00:00 local time.
    static constexpr double Morning = 1'800'007'200.0;
    // 20833 * 86400, a whole number of days; Morning is 36000 seconds, ten hours, later.
    static constexpr double Midnight = 1'799'971'200.0;

    static const Services::StaticDataProvider& Tables() {
        // Built once, on the first call, and shared by the tests that use it. The root must be set
        // before FromResources reads.
        static const Services::StaticDataProvider tables = [] {
            Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
            return Services::StaticDataProvider::FromResources();
        }();
        return tables;
    }

    static Core::ItemData Id(const std::string& text) {
        // A trailing star marks a locked item: "weapon_g_3*" becomes weapon_g_3 with the lock set.
        // The empty check comes first because back() on an empty string is undefined.
        bool locked = !text.empty() && text.back() == '*';
        return Core::ItemDataExtension::With(Core::ItemDataExtension::ToItemData(locked ? text.substr(0, text.size() - 1) : text),
                                             locked);
    }
    static std::vector<std::string> Ids(const std::vector<Core::ItemData>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(Core::ItemDataExtension::ID(item));
        return ids;
    }

    // Called from SetUp and not from a constructor, where the override of a derived fixture would
    // not be reached yet.
    virtual const Services::IStaticDataProvider& StaticData() { return Tables(); }

    // Store, clock and random are declared before the services that use them, so they are
    // destroyed after them. A second SetUp leaves all three as they are.
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{Morning};
    Engine::StdRandom random{1};
    std::unique_ptr<Services::PersistantProgressService> progress;
    std::unique_ptr<Services::SaveLoadService> saveLoad;
    std::unique_ptr<Services::UnlockedItemsService> unlocked;
    std::unique_ptr<Services::ItemsStorageService> storage;
    std::unique_ptr<Services::ResourcesStorageService> resources;

    void SetUp() override {
        // Each service takes ones made before it, which fixes the order. Tests with several cases
        // call SetUp again to get fresh progress.
        progress = std::make_unique<Services::PersistantProgressService>(StaticData());
        saveLoad = std::make_unique<Services::SaveLoadService>(*progress, store);
        unlocked = std::make_unique<Services::UnlockedItemsService>(*progress, *saveLoad);
        storage = std::make_unique<Services::ItemsStorageService>(*progress, *saveLoad, *unlocked, random);
        resources = std::make_unique<Services::ResourcesStorageService>(*progress, *saveLoad, clock);
        resources->InitOnProgressLoaded();
    }

    Data::GameStateProgress& State() { return progress->GetProgress<Data::GameStateProgress>(); }
    Data::ShopProgress& Shop() { return progress->GetProgress<Data::ShopProgress>(); }

    // A saved board of one row: the items given ("" for a free cell), column by column.
    void Board(const std::vector<std::string>& items, const std::vector<std::string>& backpack = {}) {
        std::vector<Core::CellData> cells;
        for (int x = 0; x < static_cast<int>(items.size()); ++x)
            cells.push_back(items[x].empty() ? Core::CellData({x, 0}) : Core::CellData({x, 0}, Id(items[x])));
        // The size is 7 by 7, but only the listed cells are put on the board, so a "" entry is
        // what gives free space.
        State().BoardState = Data::BoardState({7, 7}, cells, {});
        // Added, not replaced: a second Board call keeps the earlier backpack items.
        for (const auto& id : backpack) State().BackpackProgress.Add(Core::FacadeItemData(Id(id)));
    }
    void SetBullets(int bullets) {
        // The amount moves by a difference: from 10, a target of 28 adds 18, and a lower target
        // adds a negative number.
        resources->AddValue<Services::BulletsProgress>(bullets - resources->Value<Services::BulletsProgress>());
    }
    void SavedOffers(const std::vector<std::pair<std::string, int>>& offers, double refreshedAt) {
        std::vector<Core::ItemAmount> items;
        for (const auto& [id, amount] : offers) items.emplace_back(Id(id), amount);
        Shop().ItemsForSellContainer.Update(items);
        Shop().LastRefreshTime = static_cast<std::int64_t>(refreshedAt);
    }

    Shop::ItemsForSellMediator::Services_ MediatorServices() {
        return {*storage, *progress, *saveLoad, StaticData(), *resources, clock, random};
    }
    std::unique_ptr<Shop::ItemsForSellMediator> Mediator() {
        return std::make_unique<Shop::ItemsForSellMediator>(MediatorServices());
    }
    Data::ShopProgress SavedShop() { return Engine::FromJson<Data::ShopProgress>(store.GetString("ShopProgress")); }
};

} // namespace Tests
