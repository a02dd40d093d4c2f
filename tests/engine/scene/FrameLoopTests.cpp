/*
 * Covers which objects count as active in the hierarchy, which components get Update and
 * LateUpdate in a step, and how components are looked up by type. Counter and LateOnly count their
 * calls, and the totals run on through a whole test, so a world step added in the middle shifts
 * the numbers expected after it.
 */
#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Counter : Component {
    int updates = 0;
    int lateUpdates = 0;
    // Lets a test act in the middle of the update pass; empty unless it is set.
    std::function<void()> onUpdate;
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { ++lateUpdates; }
};

// Overrides only LateUpdate: the world must still call it.
struct LateOnly : Component {
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};

// Not a Component, so finding it on an object takes a conversion from the component's full type.
struct IPoke {
    virtual ~IPoke() = default;
    virtual int Poke() = 0;
};
struct Base : Component {
    int base = 1;
};
// A second base after Component: the interface sits at an offset inside the object.
struct Poker : Base, IPoke {
    // Read through the interface in the test: a pointer to the wrong place inside the object would
    // not yield it.
    int value = 42;
    int Poke() override { return value; }
};

} // namespace

TEST(FrameLoop, ActiveInHierarchyFollowsActivationParentsAndDestruction) {
    EngineContext context;
    World world;
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root);
    GameObject& grandchild = GameObject::Create("grandchild", &child);
    GameObject& other = GameObject::Create("other");
    // A change and what must hold for the two objects after it. The steps build on one another, so
    // their order matters: "child on" works only because the step before it turned the root on.
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool child;
        bool grandchild;
    };
    const Step steps[] = {
        {"new objects are active", [] {}, true, true},
        {"parent off", [&] { root.SetActive(false); }, false, false},
        {"child off under an inactive parent", [&] { child.SetActive(false); }, false, false},
        {"parent on, child still off", [&] { root.SetActive(true); }, false, false},
        {"child on", [&] { child.SetActive(true); }, true, true},
        {"moved under an inactive parent", [&] { other.SetActive(false), child.SetParent(&other); }, false, false},
        {"the new parent comes on", [&] { other.SetActive(true); }, true, true},
        {"moved to the root", [&] { child.SetParent(nullptr); }, true, true},
        {"created under an inactive parent", [&] { child.SetActive(false); }, false, false},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(child.ActiveInHierarchy(), step.child) << step.what;
        EXPECT_EQ(grandchild.ActiveInHierarchy(), step.grandchild) << step.what;
    }
    // The last step switched child off, two levels up; grandchild's own switch is still on.
    GameObject& late = GameObject::Create("late", &grandchild);
    EXPECT_FALSE(late.ActiveInHierarchy()) << "created under an inactive parent";
    // Has to reach down through grandchild to the object made while child was off.
    child.SetActive(true);
    EXPECT_TRUE(late.ActiveInHierarchy());

    struct Watcher : Component {
        GameObject* watched = nullptr;
        bool* seen = nullptr;
        // Runs while late is being torn down together with its parent grandchild, which therefore
        // must still be readable at this moment.
        void OnDestroy() override { *seen = watched->ActiveInHierarchy(); }
    };
    // Starts as true, so that a false afterwards also proves that OnDestroy ran.
    bool seen = true;
    Watcher& watcher = late.AddComponent<Watcher>();
    watcher.watched = &grandchild;
    watcher.seen = &seen;
    // Takes grandchild and late along. The root is untouched, since child was moved out from under
    // it earlier.
    GameObject::DestroyImmediate(&child);
    EXPECT_FALSE(seen) << "objects being destroyed are no longer active in the hierarchy";
    EXPECT_TRUE(root.ActiveInHierarchy());
}

TEST(FrameLoop, UpdatesFollowEnablingActivationAndObjectsMadeDuringTheFrame) {
    EngineContext context;
    World world;
    GameObject& object = GameObject::Create("a");
    Counter& first = object.AddComponent<Counter>();
    LateOnly& late = object.AddComponent<LateOnly>();
    Counter* made = nullptr;
    first.onUpdate = [&] {
        // Makes its object once, in the first step; later updates find it set.
        if (!made) made = &GameObject::Create("made").AddComponent<Counter>();
    };
    world.Step();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->updates, 0) << "made during Update: no Update in that frame";
    EXPECT_EQ(made->lateUpdates, 0) << "nor LateUpdate: it has not started";
    world.Step();
    EXPECT_EQ(made->updates, 1);
    EXPECT_EQ(made->lateUpdates, 1);
    EXPECT_EQ(late.lateUpdates, 2) << "a component with LateUpdate alone still gets it";

    first.SetEnabled(false);
    world.Step();
    // Still the two from before: the third step passed it by.
    EXPECT_EQ(first.updates, 2);
    first.SetEnabled(true);
    world.Step();
    EXPECT_EQ(first.updates, 3) << "enabled again: updated again";

    made->GetGameObject().SetActive(false);
    world.Step();
    // Updated in the second, third and fourth step. Disabling first did not touch it, and the
    // fifth step, with its object off, added nothing.
    EXPECT_EQ(made->updates, 3);
    made->GetGameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(made->updates, 4);

    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The object's own switch stays on; only the parent holds it back.
    made->GetGameObject().SetParent(&parent);
    world.Step();
    EXPECT_EQ(made->updates, 4) << "moved under an inactive parent";
    made->GetGameObject().SetParent(nullptr);
    world.Step();
    EXPECT_EQ(made->updates, 5);

    Counter& added = object.AddComponent<Counter>();
    world.Step();
    EXPECT_EQ(added.updates, 1) << "added between frames: updated in the next";
    object.DestroyComponent(&added);
    world.Step();
    // Ten steps in all, less the one with first disabled. Removing added from the same object took
    // nothing from it.
    EXPECT_EQ(first.updates, 9);
}

TEST(FrameLoop, ComponentsAreFoundByTypeBaseAndInterfaceAtTheRightAddress) {
    EngineContext context;
    World world;
    GameObject& object = GameObject::Create("a");
    Counter& counter = object.AddComponent<Counter>();
    Poker& poker = object.AddComponent<Poker>();
    for (int round = 0; round < 2; ++round) { // the second round reads the remembered conversions
        EXPECT_EQ(object.GetComponent<Counter>(), &counter);
        EXPECT_EQ(object.GetComponent<Poker>(), &poker);
        EXPECT_EQ(object.GetComponent<Base>(), static_cast<Base*>(&poker));
        IPoke* poke = object.GetComponent<IPoke>();
        // The cast moves the pointer to the interface inside the object, and the lookup must
        // return that same address. The test stops here on a mismatch, as the next line calls
        // through the pointer.
        ASSERT_EQ(poke, static_cast<IPoke*>(&poker));
        EXPECT_EQ(poke->Poke(), 42);
        // Asking for the common base finds both components, the Counter and the Poker.
        EXPECT_EQ(object.GetComponents<Component>().size(), 2u);
        EXPECT_EQ(object.GetComponent<LateOnly>(), nullptr);
    }
    // A lookup that found nothing is remembered until a component comes or goes.
    LateOnly& late = object.AddComponent<LateOnly>();
    // The misses in the rounds above must not be answered from memory now that the component is
    // there.
    EXPECT_EQ(object.GetComponent<LateOnly>(), &late);
    int seen = 0;
    object.ForEachComponent<Component>([&](Component&) { ++seen; });
    EXPECT_EQ(seen, 3);
    object.DestroyComponent(&late);
    EXPECT_EQ(object.GetComponent<LateOnly>(), nullptr);
    EXPECT_TRUE(object.GetComponents<LateOnly>().empty());
    GameObject& child = GameObject::Create("child", &object);
    // The parent has a Poker, but a lookup does not climb to it.
    EXPECT_EQ(child.GetComponent<Poker>(), nullptr);
    Poker& later = child.AddComponent<Poker>();
    EXPECT_EQ(child.GetComponent<IPoke>(), static_cast<IPoke*>(&later));
    // The component found last is forgotten when it goes: the next of its kind answers.
    Counter& second = object.AddComponent<Counter>();
    // With two of a kind the one added first answers.
    EXPECT_EQ(object.GetComponent<Counter>(), &counter);
    object.DestroyComponent(&counter);
    EXPECT_EQ(object.GetComponent<Counter>(), &second);
    object.DestroyComponent(&second);
    EXPECT_EQ(object.GetComponent<Counter>(), nullptr);
}
