#pragma once

#include <string>
#include <vector>

namespace Engine {

// Named drawing layers of the current engine context, back to front. Canvases in a later
// layer are drawn over (and hit before) canvases in an earlier one, whatever their order.
class SortingLayers {
public:
    // The layers every context starts with: "Background", "Default", "Foreground", "Windows", "Overlay".
    static const std::vector<std::string>& Defaults();

    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    // Throws std::invalid_argument "sortingLayer" for an unknown name.
    static int IndexOf(const std::string& name);
};

} // namespace Engine
