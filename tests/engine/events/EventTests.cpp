/*
 * Tests how handlers join and leave an event: by id, through a scoped connection, and with the
 * life of a component. Recorded or counted calls show who was still attached at each raise.
 */
#include "engine/app/EngineContext.h"
#include "engine/events/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

TEST(Event, CallsHandlersInOrderAndSkipsRemovedOnes) {
    Event<int> event;
    std::vector<int> calls;
    auto first = event.Add([&](int v) { calls.push_back(v); });
    Event<int>::Id second = 0;
    // On the second raise this removes an id that is already gone, which must do no harm, and adds
    // one more handler.
    second = event.Add([&](int v) {
        calls.push_back(v * 10);
        event.Remove(first);
        event.Add([&](int v2) { calls.push_back(v2 * 100); });
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10})) << "a handler added while raising waits for the next raise";
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{20, 200}));
    event.Remove(second);
    // What remains are the two handlers added during the two raises.
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, ConnectionsAndOwnersDetachHandlers) {
    EngineContext context;
    World world;
    Event<> event;
    int calls = 0;
    {
        // Leaving the scope drops the connection and detaches the handler, so the next raise
        // leaves the count at 1.
        Connection connection = event.Subscribe([&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);

    struct Listener : Component {};
    GameObject& object = GameObject::Create("listener");
    Listener& listener = object.AddComponent<Listener>();
    event.Add([&] { ++calls; }, listener.Life());
    event.Invoke();
    GameObject::DestroyImmediate(&object);
    event.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.HandlerCount(), 0u);

    Connection outlives;
    {
        Event<> shortLived;
        outlives = shortLived.Subscribe([] {});
    }
    outlives.Disconnect(); // the event is gone; must not touch it
}
