/*
 * Follows game objects through creation, activation, reparenting, scene changes and destruction.
 * Recorder writes a line for each lifecycle call into a log owned by the test, which compares the
 * whole sequence and so catches missing, extra and misplaced calls alike. Destroy only marks an
 * object until the end of the frame or FlushDestroyed, while DestroyImmediate acts on the spot,
 * even in the middle of an update.
 */
#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Recorder : Component {
    // Not owned: the log must still be there when OnDisable and OnDestroy write to it.
    std::vector<std::string>* log;
    // Put before each entry, so a log tells whose call it was.
    std::string name;
    Recorder(std::vector<std::string>* log_, std::string name_) : log(log_), name(std::move(name_)) {}
    void Awake() override { log->push_back(name + ".Awake"); }
    void OnEnable() override { log->push_back(name + ".OnEnable"); }
    void Start() override { log->push_back(name + ".Start"); }
    void Update() override { log->push_back(name + ".Update"); }
    void LateUpdate() override { log->push_back(name + ".LateUpdate"); }
    void OnDisable() override { log->push_back(name + ".OnDisable"); }
    void OnDestroy() override { log->push_back(name + ".OnDestroy"); }
};

using Log = std::vector<std::string>;

} // namespace

TEST(GameObject, LifecycleRunsInEngineOrder) {
    Log log; // outlives the world: components log while it tears down
    EngineContext context;
    World world;
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>(&log, "r");
    world.Step();
    world.Step();
    GameObject::Destroy(&object);
    EXPECT_EQ(log.back(), "r.LateUpdate") << "destruction waits for the end of the frame";
    // Carries out the waiting destruction without another step, which is why no third Update
    // stands in the expected list.
    world.FlushDestroyed();
    Log expected{"r.Awake",  "r.OnEnable",   "r.Start",     "r.Update",   "r.LateUpdate",
                 "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST(GameObject, InactiveObjectsAwakeOnFirstActivationAndSkipUpdates) {
    Log log; // outlives the world: components log while it tears down
    EngineContext context;
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    parent.SetActive(false);
    // The object's own switch is on, but its parent is off, so adding the component calls nothing
    // yet.
    child.AddComponent<Recorder>(&log, "c");
    world.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    parent.SetActive(true);
    // Activation calls both at once. Start is missing because no step has run since.
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"})) << "Awake runs once";
}

TEST(GameObject, ChildInactiveSelfStaysInactiveWhenParentActivates) {
    Log log; // outlives the world: components log while it tears down
    EngineContext context;
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    // No step runs in this test: Awake and OnEnable come from adding the component, OnDisable from
    // switching the child off.
    child.AddComponent<Recorder>(&log, "c");
    child.SetActive(false);
    parent.SetActive(false);
    // The child's own switch is still off, so the parent going off and on adds nothing to the log.
    parent.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable"}));
}

TEST(GameObject, RefsTurnEmptyOnceTheTargetIsDestroyed) {
    Log log; // outlives the world: components log while it tears down
    EngineContext context;
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    Recorder& recorder = child.AddComponent<Recorder>(&log, "c");
    Ref<GameObject> childRef(&child);
    Ref<Recorder> componentRef(&recorder);
    // A reference to a derived component converts to one to its base and must turn empty along
    // with it.
    Ref<Component> baseRef = componentRef;

    GameObject::Destroy(&parent);
    EXPECT_TRUE(childRef.Alive()) << "still there until the end of the frame";
    // Destroying the parent marks the child at once, although both stay until the frame ends.
    EXPECT_TRUE(child.PendingDestroy());
    world.Step();
    EXPECT_FALSE(childRef.Alive());
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(baseRef.Get(), nullptr);
    EXPECT_EQ(log.back(), "c.OnDestroy");
}

TEST(GameObject, AnObjectDestroyedDuringAnUpdateGetsNoUpdateOfItsOwn) {
    // Removes another object while the world is going through its updates, the case in which a
    // list being walked loses an entry.
    struct Killer : Component {
        GameObject* victim;
        explicit Killer(GameObject* v) : victim(v) {}
        void Update() override {
            GameObject::DestroyImmediate(victim);
            victim = nullptr;
        }
    };
    Log log;
    EngineContext context;
    World world;
    GameObject& killer = GameObject::Create("killer");
    GameObject& victim = GameObject::Create("victim", &killer); // updated after its parent
    killer.AddComponent<Killer>(&victim);
    victim.AddComponent<Recorder>(&log, "v");
    world.Step();
    // Start is there but no Update: the step starts the components before the first Update, and by
    // the victim's turn it is gone.
    EXPECT_EQ(log, (Log{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_EQ(killer.ChildCount(), 0u);
}

TEST(Transform, WorldPositionComposesParentScaleRotationAndPosition) {
    EngineContext context;
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    parent.GetTransform().SetLocalPosition({100, 50});
    parent.GetTransform().SetLocalScale({2, 2});
    parent.GetTransform().SetLocalRotation(90);
    child.GetTransform().SetLocalPosition({10, 0});

    // Scale, then rotation, then position: (10, 0) doubled is (20, 0), turned by 90 degrees (0,
    // 20), and moved by (100, 50) it ends at (100, 70).
    Vector2 world_ = child.GetTransform().Position();
    EXPECT_NEAR(world_.x, 100, 1e-4);
    EXPECT_NEAR(world_.y, 70, 1e-4);
    EXPECT_EQ(child.GetTransform().LossyScale(), (Vector2{2, 2}));

    // Sets a world position, so the parent's transform has to be undone: the local position
    // becomes (-25, 50), which doubled, turned and moved gives (0, 0) again.
    child.GetTransform().SetPosition({0, 0});
    Vector2 back = child.GetTransform().Position();
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(GameObject, ReparentingKeepsWorldPositionWhenAskedAndOrdersSiblings) {
    EngineContext context;
    World world;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& c = GameObject::Create("c", &a);
    a.GetTransform().SetLocalPosition({10, 10});
    c.GetTransform().SetLocalPosition({5, 0});
    // The second argument keeps the world position, (10, 10) + (5, 0) = (15, 10), although the new
    // parent lies elsewhere.
    c.SetParent(&b, true);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_EQ(c.GetTransform().Position(), (Vector2{15, 10}));
    EXPECT_EQ(a.ChildCount(), 0u);

    GameObject& d = GameObject::Create("d", &b);
    // Made after c, so it would come second without this call.
    d.SetAsFirstSibling();
    EXPECT_EQ(d.SiblingIndex(), 0);
    EXPECT_EQ(c.SiblingIndex(), 1);
    EXPECT_EQ(b.Find("c"), &c);
    EXPECT_EQ(b.Find("missing"), nullptr);
    // d is a child of b, so this would close a loop in the tree; it is refused with an exception.
    EXPECT_THROW(b.SetParent(&d), std::invalid_argument);
}

TEST(World, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
    Log log;
    EngineContext context;
    World world("Boot");
    // The function fills the scene when it is loaded; registering it creates no board yet.
    world.RegisterScene("Game", [](Scene& scene) { scene.CreateRoot("board"); });
    GameObject& keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(&keeper);
    GameObject::Create("temporary").AddComponent<Recorder>(&log, "t");

    // Only asks for the change. The running scene stays until the next step, which swaps the
    // scenes and sets isDone.
    auto load = world.LoadSceneAsync("Game");
    EXPECT_FALSE(load->isDone);
    world.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.ActiveScene().Name(), "Game");
    EXPECT_NE(world.ActiveScene().FindRoot("board"), nullptr);
    // The same object at the same address, now listed under the persistent scene.
    EXPECT_EQ(world.PersistentScene().FindRoot("keeper"), &keeper);
    EXPECT_EQ(log.back(), "t.OnDestroy");
    // An unregistered name fails in the call itself, not in a later step.
    EXPECT_THROW(world.LoadSceneAsync("Nowhere"), std::invalid_argument);
}
