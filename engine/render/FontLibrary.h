#pragma once

#include <optional>
#include <string>

namespace Engine {

// Where the font a text names lives: "Title", "Body" and "BodyBold" are the game's
// faces (system fonts, overridable); anything else is a font resource path.
class FontLibrary {
public:
    static std::optional<std::string> Resolve(const std::string& name);
    // Points a face name at a font file, replacing the default.
    static void Register(const std::string& name, const std::string& file);
};

} // namespace Engine
