#pragma once

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

class Renderer;
class World;

// SDL's software renderer drawing into a surface in memory: screenshots and headless
// frames, with no display needed. The surface keeps the last frame, so each drawing
// only redraws what changed since the one before.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // False when nothing changed since the last drawing (and nothing was drawn).
    bool Draw(const World& world);
    // Writes the last drawing as PNG; false (and a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    SDL_Surface* Surface() const { return _surface; }
    Renderer& GetRenderer() { return *_renderer; }

private:
    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace Engine
