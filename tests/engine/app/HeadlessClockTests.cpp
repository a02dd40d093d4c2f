#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/SystemClock.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/time/Time.h"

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

// Longer frames from the next one on: the clock and the frame's time move by the new step.
TEST(HeadlessBackend, ANewStepLastsFromTheNextFrame) {
    MemoryKeyValueStore store;
    ManualClock clock(1000);
    auto owned = std::make_unique<HeadlessBackend>(1080, 1920, 0.5);
    HeadlessBackend& backend = *owned;
    backend.DriveClock(clock);
    Application app(std::move(owned), &store);
    app.Run(2);
    EXPECT_NEAR(clock.Now(), 1001, 1e-9);
    backend.SetStep(1.0);
    EXPECT_DOUBLE_EQ(backend.Step(), 1.0);
    // Up to five frames in all: three more.
    app.Run(5);
    EXPECT_NEAR(clock.Now(), 1004, 1e-9);
    EXPECT_NEAR(Time::DeltaTime(), 1.0, 1e-6);
    EXPECT_NEAR(backend.RealtimeSinceStartup(), 4, 1e-9);
}
