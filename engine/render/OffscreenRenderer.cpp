/*
 * Paints a world into a surface in memory through SDL's software renderer and saves it as a
 * picture; the Renderer is told that the surface keeps its pixels, so SavePng writes whatever the
 * drawings so far have left there.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>

namespace Engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("size");
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Renderer::PixelFormat);
    if (!_surface) throw std::runtime_error(std::string("cannot create an image in memory: ") + SDL_GetError());
    _sdlRenderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_sdlRenderer) {
        // The destructor does not run when a constructor throws, so the surface is released by
        // hand.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
    }
    _renderer = std::make_unique<Renderer>(_sdlRenderer, true, _surface);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The Renderer's textures belong to _sdlRenderer, so it goes first; the surface outlives both.
    _renderer.reset();
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_surface) SDL_FreeSurface(_surface);
}

bool OffscreenRenderer::Draw(const World& world) {
    bool drawn = _renderer->DrawWorld(world);
    // SDL may still hold queued draws; they must reach the surface before its pixels are read.
    SDL_RenderFlush(_sdlRenderer);
    return drawn;
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Error("cannot write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
