#include "engine/render/SpriteInfo.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <set>

namespace Engine {

namespace {
const char* const kPictureExtensions[] = {".png", "", nullptr};
}

std::optional<std::string> SpriteInfo::FindFile(const std::string& sprite) {
    if (sprite.empty()) return std::nullopt;
    return Resources::FindPath(sprite, kPictureExtensions);
}

std::optional<Vector2> SpriteInfo::PixelSize(const std::string& sprite) {
    // Process-wide: a picture's size is a fact of the file on disk, the same for every run.
    static std::map<std::string, std::optional<Vector2>> sizes;
    auto file = FindFile(sprite);
    if (!file) {
        ReportMissing("picture", sprite);
        return std::nullopt;
    }
    auto it = sizes.find(*file);
    if (it != sizes.end()) return it->second;
    std::optional<Vector2> size;
    if (SDL_Surface* surface = IMG_Load(file->c_str())) {
        size = Vector2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
    } else {
        ReportMissing("picture", *file);
    }
    sizes[*file] = size;
    return size;
}

void SpriteInfo::ReportMissing(const std::string& kind, const std::string& path) {
    // Process-wide like the sizes: a file missing from disk is said once, not once per run.
    static std::set<std::string> reported;
    if (!reported.insert(kind + ":" + path).second) return;
    Log::Warning("missing " + kind + ": " + path);
}

} // namespace Engine
