/*
 * Checks that the engine's static entry points, such as Time, Input, Tweens and World::Current,
 * answer from whichever EngineContext is current. An application brings its own context, makes it
 * current while it steps, and takes its state along when it is destroyed. The first test changes a
 * good deal in one application and looks for leftovers in the next; the second one nests contexts
 * and destroys them out of order.
 */
#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Engine;

TEST(EngineContext, ASecondApplicationStartsFromNothingOfTheFirst) {
    // Declared outside the block so that the tween can still be asked about after its application
    // is gone.
    TweenPtr firstTween;
    {
        MemoryKeyValueStore store;
        auto owned = std::make_unique<HeadlessBackend>(540, 960);
        HeadlessBackend& backend = *owned;
        Application first(std::move(owned), &store);
        EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& mover = GameObject::Create("mover");
        // Ten seconds long, so it is still running when the first application ends after 30
        // frames.
        firstTween = Tweens::MoveLocal(mover.GetTransform(), {100, 0}, 10);
        Tweens::SetDefaultEase(Ease::Linear);
        Time::SetTimeScale(0.5f);
        SortingLayers::SetNames({"Only"});
        ScriptPlayer::SetCellResolver([](ScriptCell) { return std::optional<Vector2>(Vector2{1, 2}); });
        // No release follows, so the pointer is still held when the application is destroyed. The
        // window is half the canvas size: (270, 480) becomes (540, 960).
        backend.Inject({InputEvent::Type::PointerDown, {270, 480}});
        first.Run(30);

        // The first run's state is what it made it.
        EXPECT_TRUE(Input::PointerHeld());
        EXPECT_EQ(Input::PointerPosition(), (Vector2{540, 960})) << "half-size window, canvas units";
        EXPECT_EQ(Time::FrameCount(), 30);
        // 30 frames of 1/60 s are 0.5 s, halved by the time scale.
        EXPECT_NEAR(Time::TimeSinceStart(), 0.25, 1e-5);
        EXPECT_EQ(Screen::WindowWidth(), 540);
        EXPECT_EQ(EventSystem::Current(), &events);
        EXPECT_EQ(&World::Current(), &first.GetWorld());
        EXPECT_EQ(Application::Current(), &first);
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
    }
    EXPECT_FALSE(firstTween->IsActive()) << "killed with its application";
    EXPECT_EQ(EngineContext::Find(), nullptr);
    EXPECT_EQ(Application::Current(), nullptr);
    EXPECT_FALSE(World::HasCurrent());
    EXPECT_EQ(EventSystem::Current(), nullptr);

    // A new store and a backend of the default size; from here on every value must be a default,
    // not what the first application set.
    MemoryKeyValueStore store;
    Application second(std::make_unique<HeadlessBackend>(), &store);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{0, 0}));
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeSinceStart(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Screen::WindowWidth(), 1080);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    EXPECT_EQ(&World::Current(), &second.GetWorld());
    EXPECT_EQ(Application::Current(), &second);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    EXPECT_EQ(SortingLayers::Names(), SortingLayers::Defaults());
    EXPECT_FALSE(second.Context().ScriptCellResolver());

    // A frame is run as well, since a press left over from before might show only once input is
    // processed.
    second.Run(1);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(EngineContext, ContextsNestAnApplicationStepsInItsOwnAndNoneOutlivesItself) {
    // Relies on nothing being current when the test begins, so each earlier test has to have
    // destroyed its contexts.
    EXPECT_EQ(EngineContext::Find(), nullptr);
    EXPECT_THROW(Time::DeltaTime(), std::logic_error);
    EXPECT_THROW(World world, std::logic_error) << "a world needs a context";

    EngineContext outer;
    Time::Advance(0.5, 0.5);
    {
        // A new context becomes current at once and starts at time 0; when it goes, the outer one
        // is current again with its 0.5 s intact.
        EngineContext inner;
        EXPECT_EQ(&EngineContext::Current(), &inner);
        EXPECT_EQ(Time::TimeSinceStart(), 0);
    }
    EXPECT_EQ(&EngineContext::Current(), &outer);
    EXPECT_EQ(Time::TimeSinceStart(), 0.5);

    MemoryKeyValueStore store;
    Application app(std::make_unique<HeadlessBackend>(), &store);
    {
        // Another context current while the application steps: the frame still runs in the application's.
        EngineContext::Scope use(outer);
        app.Step();
        EXPECT_EQ(&EngineContext::Current(), &outer);
        EXPECT_EQ(Time::TimeSinceStart(), 0.5) << "outer: only its own Advance";
        // The one frame is outer's own Advance above; the application's frame was counted in its
        // own context.
        EXPECT_EQ(Time::FrameCount(), 1);
        EXPECT_NEAR(app.Context().GetTime().TimeSinceStart(), 1.0 / 60.0, 1e-6);
        // The outer context belongs to no application, so there is none to return while it is in
        // use.
        EXPECT_EQ(Application::Current(), nullptr);
    }
    EXPECT_EQ(Application::Current(), &app);

    // Going out of order leaves nothing dangling.
    auto a = std::make_unique<EngineContext>();
    auto b = std::make_unique<EngineContext>();
    // The older context goes while the newer one is current, which changes nothing for b. When b
    // goes too, the application's context must be found, not the a that no longer exists.
    a.reset();
    EXPECT_EQ(EngineContext::Find(), b.get());
    b.reset();
    EXPECT_EQ(EngineContext::Find(), &app.Context());
}
