// Compares two screenshots of the same size pixel by pixel and prints one line: how many
// pixels differ, the largest difference of a colour channel (0-255), how many differ by
// more than 8, and the box around those. With a third path, writes a picture of the
// differences: unchanged pixels dimmed grey, differing ones red, brighter for larger ones.
// Exit status: 0 identical, 1 different, 2 unreadable or of another size.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
SDL_Surface* Load(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}
const Uint8* At(const SDL_Surface* s, int x, int y) { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dustlantern-pngdiff BEFORE.png AFTER.png [DIFF.png]\n");
        return 2;
    }
    SDL_Surface* a = Load(argv[1]);
    SDL_Surface* b = Load(argv[2]);
    if (!a || !b) return 2;
    if (a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "%s is %dx%d, %s is %dx%d\n", argv[1], a->w, a->h, argv[2], b->w, b->h);
        return 2;
    }
    SDL_Surface* diff = argc > 3 ? SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    long long differing = 0, large = 0;
    int peak = 0, x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint8* p = At(a, x, y);
            const Uint8* q = At(b, x, y);
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(p[c] - q[c]));
            if (d > 0) ++differing;
            if (d > 8) {
                ++large;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
            peak = std::max(peak, d);
            if (diff) {
                Uint8* o = static_cast<Uint8*>(diff->pixels) + y * diff->pitch + x * 4;
                Uint8 grey = static_cast<Uint8>((p[0] + p[1] + p[2]) / 12);
                if (d == 0)
                    o[0] = o[1] = o[2] = grey;
                else {
                    o[0] = static_cast<Uint8>(std::min(255, 128 + d * 16));
                    o[1] = o[2] = 0;
                }
                o[3] = 255;
            }
        }
    std::printf("%s: %lld of %d pixels differ, largest difference %d", argv[2], differing, a->w * a->h, peak);
    if (large > 0) std::printf(", %lld by more than 8 in %d,%d-%d,%d", large, x0, y0, x1, y1);
    std::printf("\n");
    if (diff && IMG_SavePNG(diff, argv[3]) != 0) std::fprintf(stderr, "cannot write %s: %s\n", argv[3], IMG_GetError());
    return differing > 0 ? 1 : 0;
}
