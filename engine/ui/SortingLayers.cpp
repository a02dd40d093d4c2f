/*
 * Keeps the ordered layer names in the current engine context and turns a name into its position
 * there. Changing the list therefore changes the indices that later lookups return.
 */
#include "engine/ui/SortingLayers.h"

#include "engine/app/EngineContext.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

const std::vector<std::string>& SortingLayers::Defaults() {
    static const std::vector<std::string> names{"Background", "Default", "Foreground", "Windows", "Overlay"};
    return names;
}

const std::vector<std::string>& SortingLayers::Names() { return EngineContext::Current().SortingLayerNames(); }

void SortingLayers::SetNames(std::vector<std::string> names) {
    // Rejected before anything is stored, so the previous names stay in force.
    if (names.empty()) throw std::invalid_argument("names");
    EngineContext::Current().SortingLayerNames() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = Names();
    // The search is exact and case-sensitive, and a name listed twice gives its first, rearmost
    // position.
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) throw std::invalid_argument("sortingLayer");
    return static_cast<int>(it - names.begin());
}

} // namespace Engine
