#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A set of root objects loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    GameObject& CreateRoot(const std::string& name);
    GameObject* FindRoot(const std::string& name) const;

    // Destroys every root, calling the usual disable and destroy callbacks.
    void Unload();

    // Changes whenever an object or component of the scene is added, removed, moved,
    // activated or deactivated, enabled or disabled: the world's lists of what to update
    // are rebuilt only then.
    std::uint64_t Version() const { return _version; }

private:
    friend class GameObject;
    std::string _name;
    std::uint64_t _version = 0;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
