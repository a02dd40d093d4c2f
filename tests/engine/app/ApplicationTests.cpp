/*
 * Runs the whole Application on a headless backend and checks the frame loop from outside: time
 * per frame, focus changes, errors thrown by game code, and quitting. Tests queue input with
 * Inject and it takes effect in the next Step or Run. The store passed to each application is also
 * the evidence, since what an action wrote is kept or discarded depending on whether the action
 * finished.
 */
#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

TEST(Application, HeadlessFramesAdvanceGameAndRealTimeByOneStep) {
    MemoryKeyValueStore store;
    auto backend = std::make_unique<HeadlessBackend>();
    Application app(std::move(backend), &store);
    // 120 frames of 1/60 s make two seconds, for game time as well as real time because no time
    // scale is set.
    app.Run(120);
    EXPECT_EQ(app.FramesRun(), 120);
    EXPECT_NEAR(Time::TimeSinceStart(), 2.0, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-6);
}

TEST(Application, FocusChangesReachComponentsAndQuitStopsTheLoop) {
    MemoryKeyValueStore store;
    auto backend = std::make_unique<HeadlessBackend>();
    // Taken before the move below: the application owns the backend from then on, and the
    // reference holds for as long as the application lives.
    HeadlessBackend& headless = *backend;
    Application app(std::move(backend), &store);
    struct FocusWatcher : Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool focus) override { seen.push_back(focus); }
    };
    FocusWatcher& watcher = GameObject::Create("watcher").AddComponent<FocusWatcher>();
    std::vector<bool> events;
    app.FocusChanged.Add([&](bool focus) { events.push_back(focus); });
    // All three events are handled in one frame. An application starts out focused, so the first
    // loss is already a change.
    headless.Inject({InputEvent::Type::FocusLost, {}});
    headless.Inject({InputEvent::Type::FocusLost, {}});
    headless.Inject({InputEvent::Type::FocusGained, {}});
    app.Step();
    EXPECT_EQ(events, (std::vector<bool>{false, true})) << "a repeated loss is one change";
    EXPECT_EQ(watcher.seen, events);

    headless.Inject({InputEvent::Type::Quit, {}});
    // The loop stops after the frame that reads the quit: one earlier Step plus this one makes 2
    // frames, far from the 1000 allowed.
    app.Run(1000);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.FramesRun(), 2);
}

namespace {

// Writes its key and then, on the frames it is told to, throws.
struct Writer : Component {
    // Has to be set before the first frame, since Update uses it without a check.
    MemoryKeyValueStore* store = nullptr;
    std::string key;
    int updates = 0;
    bool throwNext = false;
    void Update() override {
        ++updates;
        // The write comes before the throw, so that a failing update leaves something to take
        // back.
        store->SetString(key, std::to_string(updates));
        if (throwNext) {
            // Cleared before the throw, so the component fails for one frame and then works again.
            throwNext = false;
            throw std::runtime_error("broken " + key);
        }
    }
};

// Store and counter are held by reference across the wait, so both must outlive the routine. The
// counter reads 1 up to the wait and 2 after it, which shows how far the routine got.
Routine ThrowAfterAFrame(MemoryKeyValueStore& store, int& steps) {
    ++steps;
    co_await NextFrame{};
    ++steps;
    store.SetString("routine", "half");
    throw std::runtime_error("broken routine");
}

struct RoutineOwner : Component {};

} // namespace

// An action that throws is dropped, not the game: the error is logged with what ran, the
// writes it made are discarded, everything else of the frame runs and keeps its writes.
TEST(Application, AnActionThatThrowsIsDroppedWithItsUnsavedWrites) {
    std::vector<std::string> errors;
    // The sink keeps a reference to the local list, so it is taken out again at the end of the
    // test.
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    MemoryKeyValueStore store;
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend& headless = *backend;
    Application app(std::move(backend), &store);
    // Written outside any frame; the first updates replace both values with "1".
    store.SetString("a", "saved");
    store.SetString("b", "saved");

    Writer& first = GameObject::Create("first").AddComponent<Writer>();
    first.store = &store;
    first.key = "a";
    Writer& second = GameObject::Create("second").AddComponent<Writer>();
    second.store = &store;
    second.key = "b";
    app.Step();
    EXPECT_EQ(store.GetString("a"), "1");

    // The second writer counts to 2, writes "2" and throws, so the store falls back to the "1" of
    // the frame before.
    second.throwNext = true;
    app.Step();
    EXPECT_EQ(store.GetString("a"), "2") << "the good action's write of the same frame stays";
    EXPECT_EQ(store.GetString("b"), "1") << "the failed action's write is taken back";
    ASSERT_EQ(errors.size(), 1u);
    // The log line names the action, the component with its object, and the text of the exception.
    EXPECT_NE(errors[0].find("Update of"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Writer on second"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("broken b"), std::string::npos) << errors[0];
    app.Step();
    // Only the store is rolled back. The component's own counter kept its 2, so the next write is
    // "3", not "2".
    EXPECT_EQ(store.GetString("b"), "3") << "the component runs again the next frame";

    // A click handler that throws: the press and release still end, later clicks work.
    int clicks = 0;
    struct Clicker : Component, IPointerClickHandler {
        std::function<void()> onClick;
        void OnPointerClick(PointerEventData&) override { onClick(); }
    };
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& rect = RectTransform::Create("button", &canvas.GetGameObject());
    // The button covers the whole 1080 by 1920 canvas, so the pointer at (500, 500) is over it.
    rect.Place({0, 0}, {0, 0}, {1080, 1920}, {0, 0});
    rect.GetGameObject().AddComponent<Image>();
    rect.GetGameObject().AddComponent<Clicker>().onClick = [&] {
        // The first click's write of "1" is discarded with the throw. The counter has already
        // moved on, so the second click leaves "2".
        store.SetString("clicked", std::to_string(++clicks));
        if (clicks == 1) throw std::logic_error("broken click");
    };
    // Press and release arrive in the same frame, and the click is raised while the release is
    // handled. That is why the error below names the pointer up.
    for (int i = 0; i < 2; ++i) {
        headless.Inject({InputEvent::Type::PointerDown, {500, 500}});
        headless.Inject({InputEvent::Type::PointerUp, {500, 500}});
        app.Step();
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(store.GetString("clicked"), "2");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("the input pointer up: broken click"), std::string::npos) << errors[1];

    // A routine that throws ends; its owner and the frame go on.
    int steps = 0;
    RoutineOwner& owner = GameObject::Create("owner").AddComponent<RoutineOwner>();
    owner.StartRoutine(ThrowAfterAFrame(store, steps));
    app.Step();
    // The routine is past its wait by now: it has counted to 2, written its key and thrown, and
    // the write is gone.
    app.Step();
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(store.HasKey("routine"));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("a routine of"), std::string::npos) << errors[2];
    // The update, the click and the routine: one failure each, the same three that were logged.
    EXPECT_EQ(app.Context().Actions().Failures(), 3);
    app.Run(app.FramesRun() + 10);
    EXPECT_EQ(steps, 2) << "the routine does not run again";
    Log::SetSink({});
}

// A quit that ends the loop tells the scene once, and the store gets what it saved then.
TEST(Application, AQuitTellsTheSceneOnceAndCommitsWhatItSaves) {
    MemoryKeyValueStore store;
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend& headless = *backend;
    Application app(std::move(backend), &store);
    struct QuitWatcher : Component {
        IKeyValueStore* store = nullptr;
        int quits = 0;
        // Counts and saves in one go, so the store shows both that the call came and how often.
        void OnApplicationQuit() override { store->SetString("quits", std::to_string(++quits)); }
    };
    QuitWatcher& watcher = GameObject::Create("watcher").AddComponent<QuitWatcher>();
    watcher.store = &store;
    // Run also returns when its total of frames is reached, and the scene is not told about that.
    app.Run(5);
    EXPECT_EQ(watcher.quits, 0) << "frames running out is no quit of the loop";
    headless.Inject({InputEvent::Type::Quit, {}});
    app.Run(100);
    EXPECT_EQ(watcher.quits, 1);
    // The loop has already told the scene, so neither an explicit call nor another Run tells it
    // again.
    app.NotifyQuit();
    app.Run(100);
    EXPECT_EQ(watcher.quits, 1) << "once";
    EXPECT_EQ(store.GetString("quits"), "1");
}
