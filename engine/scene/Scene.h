#pragma once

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

private:
    friend class GameObject;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
