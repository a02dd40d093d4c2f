#include "engine/render/FontLibrary.h"

#include "engine/resources/Resources.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Engine {

namespace {
const char* const kFontExtensions[] = {".ttf", ".otf", "", nullptr};

// Process-wide: where each face's file lives on disk, the same for every run (Register is
// set-up, done before the game starts).
std::map<std::string, std::vector<std::string>>& Faces() {
    static std::map<std::string, std::vector<std::string>> faces{
        {"Title",
         {"Fonts/BebasNeue-Regular", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf",
          "/usr/share/fonts/truetype/bebas-neue/BebasNeue-Regular.ttf",
          "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}},
        {"Body", {"Fonts/NotoSans-Regular", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}},
        {"BodyBold", {"Fonts/NotoSans-Bold", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}},
    };
    return faces;
}

std::optional<std::string> Locate(const std::string& candidate) {
    std::error_code error;
    if (std::filesystem::path(candidate).is_absolute())
        return std::filesystem::is_regular_file(candidate, error) ? std::optional<std::string>(candidate) : std::nullopt;
    return Resources::FindPath(candidate, kFontExtensions);
}
} // namespace

std::optional<std::string> FontLibrary::Resolve(const std::string& name) {
    auto it = Faces().find(name);
    if (it == Faces().end()) return Locate(name);
    for (const std::string& candidate : it->second)
        if (auto path = Locate(candidate)) return path;
    return std::nullopt;
}

void FontLibrary::Register(const std::string& name, const std::string& file) { Faces()[name] = {file}; }

} // namespace Engine
