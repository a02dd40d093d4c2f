/*
 * Checks the holder of the player's progress: it starts with five records keyed by type, hands out
 * references to them, and takes loaded values into the same objects. Callers may therefore keep a
 * reference from GetProgress across a SetProgress, and listeners attached to a record stay
 * attached. The tests compare addresses as well as values, because a new object with equal values
 * would still cut off earlier holders.
 */
#include "services/progress/PersistantProgressService.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

using Services::PersistantProgressService;

TEST(PersistantProgressServiceTest, HoldsANewPlayersFiveRecords) {
    // The 5 given here comes back below as the backpack limit, which is how the static data
    // reaches a new record.
    Tests::FakeStaticDataProvider staticData(5);
    PersistantProgressService service(staticData);
    EXPECT_FALSE(service.IsFirstGameLaunch());
    EXPECT_EQ(service.AllProgressesDictionary().size(), 5u);
    for (std::type_index type :
         {std::type_index(typeid(Data::GameStateProgress)), std::type_index(typeid(Data::ProgressResources)),
          std::type_index(typeid(Data::ProgressLevelUp)), std::type_index(typeid(Data::ShopProgress)),
          std::type_index(typeid(Data::LocalDeviceSettings))}) {
        EXPECT_EQ(service.AllProgressesDictionary().count(type), 1u) << type.name();
    }

    EXPECT_EQ(service.GetProgress<Data::GameStateProgress>().Level, 1);
    EXPECT_EQ(service.GetProgress<Data::GameStateProgress>().BackpackProgress.Limit(), 5);
    EXPECT_EQ(service.GetProgress<Data::ProgressResources>(), Data::ProgressResources());
    EXPECT_EQ(service.GetProgress<Data::ProgressLevelUp>().Level, 1);
    EXPECT_EQ(service.GetProgress<Data::ShopProgress>().LastRefreshTime, 0);
    EXPECT_TRUE(service.GetProgress<Data::LocalDeviceSettings>().IsHapticOn());

    service.SetIsFirstGameLaunch(true);
    EXPECT_TRUE(service.IsFirstGameLaunch());
}

TEST(PersistantProgressServiceTest, ChangesInPlaceAreSeenByEveryHolder) {
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService service(staticData);
    auto& resources = service.GetProgress<Data::ProgressResources>();
    resources.Energy = 42;
    EXPECT_EQ(service.GetProgress<Data::ProgressResources>().Energy, 42);
    EXPECT_EQ(&service.GetProgress<Data::ProgressResources>(), &resources);
}

TEST(PersistantProgressServiceTest, SetProgressKeepsTheRecordObjectAlive) {
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService service(staticData);
    auto& held = service.GetProgress<Data::ProgressLevelUp>();
    auto& settings = service.GetProgress<Data::LocalDeviceSettings>();
    int changes = 0;
    // The listener hangs on the held settings object, so it is lost if SetProgress swaps that
    // object for another.
    settings.Changed.Add([&] { ++changes; });

    Data::ProgressLevelUp loaded;
    loaded.Level = 4;
    loaded.Exp = 90;
    service.SetProgress(loaded);
    Data::LocalDeviceSettings loadedSettings;
    loadedSettings.SetIsMusicOn(false);
    service.SetProgress(loadedSettings);

    EXPECT_EQ(&service.GetProgress<Data::ProgressLevelUp>(), &held);
    EXPECT_EQ(held.Level, 4);
    EXPECT_EQ(held.Exp, 90);
    EXPECT_FALSE(settings.IsMusicOn());
    settings.SetIsMusicOn(true);
    // One call in total: the listener still hears the setter above, and taking in the loaded
    // settings, whose own setter ran on a different object, adds none.
    EXPECT_EQ(changes, 1);
}

} // namespace
