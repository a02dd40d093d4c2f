#pragma once

#include <string>
#include <vector>

namespace Engine {

// Named drawing layers, back to front. Canvases in a later layer are drawn over
// (and hit before) canvases in an earlier one, whatever their order.
class SortingLayers {
public:
    // "Background", "Default", "Foreground", "Windows", "Overlay" unless changed.
    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    // Throws std::invalid_argument "sortingLayer" for an unknown name.
    static int IndexOf(const std::string& name);

private:
    static std::vector<std::string>& Storage();
};

} // namespace Engine
