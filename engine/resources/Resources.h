#pragma once

#include <optional>
#include <string>

namespace Engine {

// Files the game loads by path, relative to one resources folder
// ("Category_2/Generators/item_1", "ItemConfigs"). Names may omit the extension.
class Resources {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();

    // The text of a resource, or nothing when there is no such file.
    static std::optional<std::string> LoadText(const std::string& name);
    // The full path of an existing resource file, trying the usual extensions.
    static std::optional<std::string> FindPath(const std::string& name, const char* const* extensions = nullptr);
    static bool Exists(const std::string& name) { return FindPath(name).has_value(); }

private:
    // Process-wide: where the game's files are on disk, set once by main before any run.
    static inline std::string _root = "assets/Resources";
};

} // namespace Engine
