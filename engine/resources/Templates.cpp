/*
 * Keeps a map from paths to factory functions and builds an object by looking up its path and
 * calling the factory with the parent.
 */
#include "engine/resources/Templates.h"

#include <stdexcept>

namespace Engine {

std::map<std::string, Templates::Factory>& Templates::Registry() {
    // Built on first use, so registering works even during static initialisation.
    static std::map<std::string, Factory> registry;
    return registry;
}

// A second registration under the same path replaces the first.
void Templates::Register(const std::string& path, Factory factory) { Registry()[path] = std::move(factory); }

bool Templates::Has(const std::string& path) { return Registry().count(path) != 0; }

GameObject& Templates::Instantiate(const std::string& path, GameObject* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) throw std::out_of_range("Template not found " + path);
    return it->second(parent);
}

void Templates::Clear() { Registry().clear(); }

} // namespace Engine
