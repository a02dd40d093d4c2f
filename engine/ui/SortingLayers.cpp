#include "engine/ui/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

std::vector<std::string>& SortingLayers::Storage() {
    static std::vector<std::string> names{"Background", "Default", "Foreground", "Windows", "Overlay"};
    return names;
}

const std::vector<std::string>& SortingLayers::Names() { return Storage(); }

void SortingLayers::SetNames(std::vector<std::string> names) {
    if (names.empty()) throw std::invalid_argument("names");
    Storage() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& names = Storage();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) throw std::invalid_argument("sortingLayer");
    return static_cast<int>(it - names.begin());
}

} // namespace Engine
