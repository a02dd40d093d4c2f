#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/SystemClock.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(HeadlessBackend, DrivesTheWallClockWithTheSimulatedFrames) {
    MemoryKeyValueStore store;
    ManualClock clock(1'906'531'200.0);
    auto backend = std::make_unique<HeadlessBackend>();
    backend->DriveClock(clock);
    Application app(std::move(backend), &store);
    EXPECT_DOUBLE_EQ(clock.Now(), 1'906'531'200.0) << "nothing moves before the first frame";
    app.Run(60);
    EXPECT_NEAR(clock.Now(), 1'906'531'201.0, 1e-6);
    // Five minutes of frames: set from the start each frame, so no rounding piles up.
    app.Run(60 + 300 * 60);
    EXPECT_NEAR(clock.Now(), 1'906'531'501.0, 1e-6);
}

TEST(HeadlessBackend, ADrivenClockStartsFromItsReadingWhenHandedOver) {
    MemoryKeyValueStore store;
    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& backend = *owned;
    Application app(std::move(owned), &store);
    app.Run(30);
    ManualClock clock(1000);
    backend.DriveClock(clock);
    app.Run(90);
    EXPECT_NEAR(clock.Now(), 1001, 1e-6) << "it follows the frames after the hand-over only";
}
