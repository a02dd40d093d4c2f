#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>

namespace Engine {

// Facts about picture resources that do not need a renderer.
class SpriteInfo {
public:
    // The file of a picture resource ("Category_2/Generators/item_1" -> ".../item_1.png").
    static std::optional<std::string> FindFile(const std::string& sprite);
    static bool Exists(const std::string& sprite) { return FindFile(sprite).has_value(); }
    // Width and height in pixels, or none when the picture is missing or unreadable.
    static std::optional<Vector2> PixelSize(const std::string& sprite);
    // Logs one line naming a missing asset, once per path for the whole run.
    static void ReportMissing(const std::string& kind, const std::string& path);
};

} // namespace Engine
