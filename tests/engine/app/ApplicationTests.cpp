#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Application, HeadlessFramesAdvanceGameAndRealTimeByOneStep) {
    MemoryKeyValueStore store;
    auto backend = std::make_unique<HeadlessBackend>();
    Application app(std::move(backend), &store);
    app.Run(120);
    EXPECT_EQ(app.FramesRun(), 120);
    EXPECT_NEAR(Time::TimeSinceStart(), 2.0, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-6);
}

TEST(Application, FocusChangesReachComponentsAndQuitStopsTheLoop) {
    MemoryKeyValueStore store;
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend& headless = *backend;
    Application app(std::move(backend), &store);
    struct FocusWatcher : Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool focus) override { seen.push_back(focus); }
    };
    FocusWatcher& watcher = GameObject::Create("watcher").AddComponent<FocusWatcher>();
    std::vector<bool> events;
    app.FocusChanged.Add([&](bool focus) { events.push_back(focus); });
    headless.Inject({InputEvent::Type::FocusLost, {}});
    headless.Inject({InputEvent::Type::FocusLost, {}});
    headless.Inject({InputEvent::Type::FocusGained, {}});
    app.Step();
    EXPECT_EQ(events, (std::vector<bool>{false, true})) << "a repeated loss is one change";
    EXPECT_EQ(watcher.seen, events);

    headless.Inject({InputEvent::Type::Quit, {}});
    app.Run(1000);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.FramesRun(), 2);
}
