#pragma once

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class EngineContext;
class GameObject;

// The progress of a scene being loaded.
struct SceneLoad {
    std::string name;
    bool isDone = false;
};

// Everything that lives in the scene graph: the active scene, the scene that survives
// loads, the routines and the objects waiting for destruction. One world is current
// in each engine context; scene objects are created in it.
class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Becomes the current world of the current engine context (there must be one).
    explicit World(const std::string& firstSceneName = "Main");
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The current engine context's world; throws std::logic_error "no world" without one.
    static World& Current();
    static bool HasCurrent();

    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return *_persistentScene; }
    RoutineScheduler& Routines() { return _routines; }

    // Scenes are built in code by a registered builder.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Replaces the active scene at the start of the next frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);

    // One frame of the scene graph: pending loads, Start/Update, routines, LateUpdate,
    // then the destructions asked for during the frame.
    void Step();
    void BroadcastFocus(bool hasFocus);
    void BroadcastQuit();

    void QueueDestroy(GameObject* object);
    void FlushDestroyed();

    // Visits every object of both scenes, depth first, persistent scene first.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // The top-level objects of both scenes, persistent scene first.
    template <typename Visit>
    void ForEachRoot(Visit visit) const {
        for (auto& root : _persistentScene->Roots()) visit(*root);
        for (auto& root : _activeScene->Roots()) visit(*root);
    }

private:
    using ComponentList = std::vector<std::pair<Component*, std::weak_ptr<void>>>;
    // The enabled components of active objects that a frame calls (to start, to update), in
    // hierarchy order, rebuilt only when a scene changed; a frame holds on to the list it
    // started with.
    std::shared_ptr<const ComponentList> ActiveComponents();
    // Every enabled component of active objects, for focus and quit.
    ComponentList EveryActiveComponent() const;
    static void CollectComponents(const GameObject& object, ComponentList& out, bool everyComponent);
    void RunPendingLoads();

    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    RoutineScheduler _routines;
    std::vector<std::pair<GameObject*, std::weak_ptr<void>>> _destroyQueue;
    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::shared_ptr<SceneLoad>> _pendingLoads;
    std::shared_ptr<const ComponentList> _components;
    const Scene* _listedScene = nullptr;
    std::uint64_t _listedPersistentVersion = 0;
    std::uint64_t _listedActiveVersion = 0;
    EngineContext& _context;
    World* _previous = nullptr;
};

} // namespace Engine
