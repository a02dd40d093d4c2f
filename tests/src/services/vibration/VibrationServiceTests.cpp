#include "data/progress/LocalDeviceSettings.h"
#include "services/progress/PersistantProgressService.h"
#include "services/vibration/VibrationService.h"
#include "src/services/staticdata/FakeStaticDataProvider.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Services;

TEST(VibrationService, BuzzesForAHundredMillisecondsOnlyWithHapticsOn) {
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService progress{staticData};
    std::vector<int> buzzes;
    VibrationService service(progress, [&](int milliseconds) { buzzes.push_back(milliseconds); });

    service.TryVibrate();
    EXPECT_EQ(buzzes, std::vector<int>{100});
    progress.GetProgress<Data::LocalDeviceSettings>().SetIsHapticOn(false);
    service.TryVibrate();
    EXPECT_EQ(buzzes.size(), 1u) << "haptics off";
    progress.GetProgress<Data::LocalDeviceSettings>().SetIsHapticOn(true);
    service.TryVibrate();
    EXPECT_EQ(buzzes, (std::vector<int>{100, 100}));
}

TEST(VibrationService, TheDesktopStandInNeedsNoDevice) {
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService progress{staticData};
    VibrationService service(progress);
    EXPECT_NO_THROW(service.TryVibrate());
}
