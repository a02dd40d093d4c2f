/*
 * Checks when VibrationService buzzes and for how long. The service follows the haptics setting in
 * the progress at each TryVibrate, so a change takes effect without a new service. It sends 100
 * milliseconds to the function it was given or, without one, to the running application's backend.
 * The last test puts a pad backend inside an Application and watches both its rumbles and the log.
 */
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

    // No setting has been written yet, so this also shows that haptics start switched on.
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
    // No function is given and this test creates no Application, yet the call must not throw.
    VibrationService service(progress);
    EXPECT_NO_THROW(service.TryVibrate());
}

#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace {

// A backend with a game pad plugged in, counting its rumbles.
class PadBackend final : public Engine::HeadlessBackend {
public:
    // Not owned. It must be set before the first rumble with a pad connected, because Rumble
    // writes through it.
    std::vector<int>* rumbles = nullptr;
    bool padConnected = true;
    bool Rumble(int milliseconds) override {
        if (!padConnected) return false;
        rumbles->push_back(milliseconds);
        return true;
    }
};

} // namespace

TEST(VibrationService, OnTheDesktopAGamePadRumblesAndWithoutOneALineIsLogged) {
    Tests::FakeStaticDataProvider staticData;
    PersistantProgressService progress{staticData};
    std::vector<int> rumbles;
    auto owned = std::make_unique<PadBackend>();
    // Moving the unique_ptr hands over ownership but leaves the object in place, so this reference
    // stays good while app lives.
    PadBackend& backend = *owned;
    backend.rumbles = &rumbles;
    Engine::MemoryKeyValueStore store;
    Engine::Application app(std::move(owned), &store);
    VibrationService service(progress);

    service.TryVibrate();
    EXPECT_EQ(rumbles, std::vector<int>{100});
    progress.GetProgress<Data::LocalDeviceSettings>().SetIsHapticOn(false);
    service.TryVibrate();
    EXPECT_EQ(rumbles.size(), 1u) << "haptics off: the pad stays still";

    progress.GetProgress<Data::LocalDeviceSettings>().SetIsHapticOn(true);
    backend.padConnected = false;
    std::vector<std::string> lines;
    Engine::Log::SetDiagnosticsEnabled(true);
    Engine::Log::SetSink([&](Engine::LogLevel, const std::string& line) { lines.push_back(line); });
    service.TryVibrate();
    // The sink captures the local list by reference, so it is removed before the list goes;
    // diagnostics are switched back for the tests that follow.
    Engine::Log::SetSink({});
    Engine::Log::SetDiagnosticsEnabled(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no game pad"), std::string::npos) << lines[0];
}
