/*
 * Runs the scene graph frame by frame for one engine context. Step works from a cached list of
 * components, each paired with a weak handle on its life, and passes their callbacks through the
 * context's ActionGuard. Scene loads and destructions asked for by callbacks are queued and
 * carried out at fixed points of the step. The cached list is rebuilt when the active scene is
 * replaced or either scene's version moves.
 */
#include "engine/scene/World.h"

#include "engine/app/EngineContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Engine {

namespace {
void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    // The count is read again on each turn, so children that `visit` appends are visited as well.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), visit);
}

} // namespace

// Only what a frame calls: components still to start, and those with an Update or a
// LateUpdate of their own. Most components of a screen have neither once started, and the
// list is rebuilt whenever a scene changes.
void World::CollectComponents(const GameObject& object, ComponentList& out, bool everyComponent) {
    // An inactive object cuts off its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!object.ActiveInHierarchy()) return;
    for (auto& component : object.Components())
        if (component->Enabled() &&
            (everyComponent || !component->_started || !component->_noUpdate || !component->_noLateUpdate))
            out.emplace_back(component.get(), component->Life());
    for (auto& child : object.Children()) CollectComponents(*child, out, everyComponent);
}

World::World(const std::string& firstSceneName)
    : _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")), _activeScene(std::make_unique<Scene>(firstSceneName)),
      _context(EngineContext::Current()) {
    // Kept so that the destructor can hand the context back to the world that was current before.
    _previous = _context.CurrentWorld();
    _context.SetCurrentWorld(this);
}

World::~World() {
    // Objects going away may still reach their context and world.
    EngineContext::Scope use(_context);
    // Another world may be current by now. It is put back after the unloading; if this world was
    // the current one, the previous world takes over.
    World* keep = _context.CurrentWorld();
    _context.SetCurrentWorld(this);
    _activeScene->Unload();
    _persistentScene->Unload();
    _context.SetCurrentWorld(keep == this ? _previous : keep);
}

World& World::Current() {
    EngineContext* context = EngineContext::Find();
    if (!context || !context->CurrentWorld()) throw std::logic_error("no world");
    return *context->CurrentWorld();
}

bool World::HasCurrent() {
    EngineContext* context = EngineContext::Find();
    return context && context->CurrentWorld();
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    // An unknown name fails here, at the request, so RunPendingLoads can count on finding a
    // builder.
    if (!_builders.count(name)) throw std::invalid_argument("Scene not found " + name);
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    _pendingLoads.push_back(load);
    return load;
}

void World::RunPendingLoads() {
    // The queue is taken over first, so a load requested by a builder or a destroy callback waits
    // for the next step and does not disturb this loop.
    auto loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (auto& load : loads) {
        // Destructions already queued are finished while the old scene is still in place.
        FlushDestroyed();
        _activeScene->Unload();
        _activeScene = std::make_unique<Scene>(load->name);
        _builders[load->name](*_activeScene);
        // The new scene may land at the old one's address with an equal version, which the check
        // in ActiveComponents could not tell apart, so the list is dropped outright.
        _components.reset();
        load->isDone = true;
    }
}

std::shared_ptr<const World::ComponentList> World::ActiveComponents() {
    if (_components && _listedScene == _activeScene.get() && _listedPersistentVersion == _persistentScene->Version() &&
        _listedActiveVersion == _activeScene->Version())
        return _components;
    auto list = std::make_shared<ComponentList>();
    // Leaves room for some growth: a list of 100 reserves 116, and the first one 64.
    list->reserve(_components ? _components->size() + 16 : 64);
    for (auto& root : _persistentScene->Roots()) CollectComponents(*root, *list, false);
    for (auto& root : _activeScene->Roots()) CollectComponents(*root, *list, false);
    // Only the pointer is replaced, so a Step still looping over the old list keeps it intact.
    _components = std::move(list);
    _listedScene = _activeScene.get();
    _listedPersistentVersion = _persistentScene->Version();
    _listedActiveVersion = _activeScene->Version();
    return _components;
}

void World::Step() {
    RunPendingLoads();

    ActionGuard& actions = _context.Actions();
    auto components = ActiveComponents();
    // An earlier callback may have destroyed or disabled a later component, hence the check of its
    // life before the pointer is touched, and of its state before each call.
    for (auto& [component, life] : *components)
        if (!life.expired() && component->IsActiveAndEnabled())
            actions.Run([c = component] { return ActionGuard::Describe("Start", *c); },
                        [c = component] { c->RunStartIfNeeded(); });
    // Still the list from the start of the frame: components added by a Start are not in it.
    for (auto& [component, life] : *components)
        if (!life.expired() && !component->_noUpdate && component->IsActiveAndEnabled())
            actions.Run([c = component] { return ActionGuard::Describe("Update", *c); }, [c = component] { c->Update(); });

    _routines.Tick(&actions);

    // Fetched again to take in what Start, Update and the routines changed. Components that joined
    // during the frame can appear here, but without a Start they are held back by the `_started`
    // test.
    components = ActiveComponents();
    for (auto& [component, life] : *components)
        if (!life.expired() && !component->_noLateUpdate && component->IsActiveAndEnabled() && component->_started)
            actions.Run([c = component] { return ActionGuard::Describe("LateUpdate", *c); },
                        [c = component] { c->LateUpdate(); });

    FlushDestroyed();
}

World::ComponentList World::EveryActiveComponent() const {
    ComponentList list;
    for (auto& root : _persistentScene->Roots()) CollectComponents(*root, list, true);
    for (auto& root : _activeScene->Roots()) CollectComponents(*root, list, true);
    return list;
}

void World::BroadcastFocus(bool hasFocus) {
    // A separate full list is needed because the cached one leaves out started components that
    // have neither Update nor LateUpdate.
    ComponentList components = EveryActiveComponent();
    ActionGuard& actions = _context.Actions();
    for (auto& [component, life] : components)
        if (!life.expired())
            actions.Run([c = component] { return ActionGuard::Describe("OnApplicationFocus", *c); },
                        [c = component, hasFocus] { c->OnApplicationFocus(hasFocus); });
}

void World::BroadcastQuit() {
    ComponentList components = EveryActiveComponent();
    ActionGuard& actions = _context.Actions();
    for (auto& [component, life] : components)
        if (!life.expired())
            actions.Run([c = component] { return ActionGuard::Describe("OnApplicationQuit", *c); },
                        [c = component] { c->OnApplicationQuit(); });
}

// `object` must not be null. The life handle lets the flush skip an object that is already gone,
// for instance one queued twice.
void World::QueueDestroy(GameObject* object) { _destroyQueue.emplace_back(object, object->Life()); }

void World::FlushDestroyed() {
    // Destroy callbacks may queue more objects. Each batch is moved out before it is walked, so
    // those additions go to a fresh queue, and the loop repeats until none are left.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& [object, life] : queue)
            if (!life.expired()) GameObject::DestroyImmediate(object);
    }
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    for (auto& root : _persistentScene->Roots()) Visit(*root, visit);
    for (auto& root : _activeScene->Roots()) Visit(*root, visit);
}

} // namespace Engine
