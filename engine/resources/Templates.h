#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {

class GameObject;

// Named factories that build an object tree in code, loaded by path like any other
// resource ("Item", "ItemGenerator", "UI/UIRoot").
// The registry is process-wide, not part of an engine context: a factory is code, the same
// for every run, and the game registers each one once (guarded by Has) whenever it is
// first needed, sometimes before any application exists.
class Templates {
public:
    using Factory = std::function<GameObject&(GameObject* parent)>;

    static void Register(const std::string& path, Factory factory);
    static bool Has(const std::string& path);
    // Throws std::out_of_range "Template not found <path>" for an unknown path.
    static GameObject& Instantiate(const std::string& path, GameObject* parent = nullptr);
    static void Clear();

private:
    static std::map<std::string, Factory>& Registry();
};

} // namespace Engine
