/*
 * Wires the progression services together for tests, each built on the ones before it. The tables
 * come from the shipped resources, while the store, clock and random source are local and
 * repeatable.
 */
#pragma once

#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/itemsstorage/ItemsStorageService.h"
#include "services/levelup/LevelUpService.h"
#include "services/progress/PersistantProgressService.h"
#include "services/progress/SaveLoadService.h"
#include "services/resources/ResourcesStorageService.h"
#include "services/rewards/ResourceCollectorFactory.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/unlocked/UnlockedItemsService.h"

#include <memory>

namespace Tests {

// The progression services over the shipped tables and a store in memory.
struct ProgressionServices {
    // The comma expression sets the resource root before the tables are read from it.
    ProgressionServices()
        : staticData((Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR), Services::StaticDataProvider::FromResources())),
          progress(staticData), saveLoad(progress, store), resources(progress, saveLoad, clock), unlocked(progress, saveLoad),
          itemsStorage(progress, saveLoad, unlocked, random), levelUp(progress, saveLoad, staticData, itemsStorage),
          collectors(resources, levelUp) {
        // Has to wait until the progress exists, so it runs in the body.
        resources.InitOnProgressLoaded();
    }

    // Members are constructed in this order, whatever the initialiser list says. The store, clock
    // and random source come first because the services below keep using them.
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{1'800'000'000.0};
    Engine::StdRandom random{3};
    Services::StaticDataProvider staticData;
    Services::PersistantProgressService progress;
    Services::SaveLoadService saveLoad;
    Services::ResourcesStorageService resources;
    Services::UnlockedItemsService unlocked;
    Services::ItemsStorageService itemsStorage;
    Services::LevelUpService levelUp;
    Services::ResourceCollectorFactory collectors;
};

} // namespace Tests
