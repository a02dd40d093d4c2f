#pragma once

// Test pictures written into a temporary folder of their own, which is the resource root
// while this lives: 64 x 64, colours running with x and y, each with the opacity its
// function gives at every pixel.

#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace RenderTests {

class PictureFolder {
public:
    explicit PictureFolder(const std::string& name) : _previousRoot(Engine::Resources::Root()) {
        _root = std::filesystem::temp_directory_path() / ("dustlantern_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root);
        Engine::Resources::SetRoot(_root.string());
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
    ~PictureFolder() {
        Engine::Resources::SetRoot(_previousRoot);
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    template <typename Alpha>
    void Write(const std::string& name, Alpha alpha) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                static_cast<Uint32*>(surface->pixels)[y * 64 + x] = SDL_MapRGBA(
                    surface->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 4), 90, static_cast<Uint8>(alpha(x, y)));
        IMG_SavePNG(surface, (_root / (name + ".png")).c_str());
        SDL_FreeSurface(surface);
    }

    // Opaque but for a soft edge and a hole in the middle.
    static int Ring(int x, int y) {
        int dx = x - 32, dy = y - 32, d = dx * dx + dy * dy;
        return d > 900 ? 0 : d > 700 ? 120 : d < 60 ? 0 : 255;
    }

private:
    std::filesystem::path _root;
    std::string _previousRoot;
};

} // namespace RenderTests
