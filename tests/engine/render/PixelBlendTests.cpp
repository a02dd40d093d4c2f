/*
 * Draws the same random start frame twice, once through SDL's software renderer and once through
 * PixelBlend, and demands that both results agree to the bit. Both passes write to the one surface
 * of a RandomCanvas, so SDL's result is read out into a vector and the canvas reset before the
 * second pass. The generators have fixed seeds, so a failure comes back with the same pixels.
 */
#include "engine/render/PixelBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Engine;

namespace {

// 37 is 4 * 9 + 1 and 8 * 4 + 5, so a full row leaves pixels over whether it is taken four or
// eight at a time.
constexpr int kSide = 37; // rows not a multiple of four pixels wide

// SDL's software renderer over a surface of random pixels (random alphas too: a blend
// leaves some of them below 255 in the kept frame).
struct RandomCanvas {
    // Members are initialised in the order they are declared: the surface has to stand before the
    // renderer that draws into it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // The frame both passes begin from, packed at kSide pixels a row, while the surface's rows may
    // be longer.
    std::vector<Uint32> start;
    explicit RandomCanvas(std::mt19937& random) : start(kSide * kSide) {
        for (Uint32& p : start) p = random();
        Reset();
    }
    ~RandomCanvas() {
        // The renderer goes first, as it still refers to the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Reset() {
        // Copied row by row, because the pitch is in bytes and may hold padding; pitch / 4 is the
        // step in pixels.
        for (int y = 0; y < kSide; ++y)
            std::copy_n(start.data() + y * kSide, kSide, static_cast<Uint32*>(surface->pixels) + y * (surface->pitch / 4));
    }
    // Points into the surface itself, so what is blended through it shows up in Pixels(). It is
    // good only while the canvas lives.
    PixelBlend::Target Target() const { return {static_cast<Uint32*>(surface->pixels), surface->pitch / 4, kSide, kSide}; }
    // A packed copy in the layout of start, which a later Reset does not touch.
    std::vector<Uint32> Pixels() const {
        std::vector<Uint32> out(kSide * kSide);
        for (int y = 0; y < kSide; ++y)
            std::copy_n(static_cast<const Uint32*>(surface->pixels) + y * (surface->pitch / 4), kSide, out.data() + y * kSide);
        return out;
    }
};

// The first pixel that differs, as text (or empty).
std::string FirstDifference(const std::vector<Uint32>& sdl, const std::vector<Uint32>& ours) {
    // Both vectors must be equally long. The index is turned back into column and row: 40 becomes
    // pixel 3,1, as 40 = 1 * 37 + 3.
    for (std::size_t i = 0; i < sdl.size(); ++i)
        if (sdl[i] != ours[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "pixel %zu,%zu: SDL %08X, ours %08X", i % kSide, i / kSide, sdl[i], ours[i]);
            return text;
        }
    return {};
}

// The whole canvas; a piece inside it; a strip 7 wide that ends at the right edge (30 + 7 = 37)
// and is narrower than one step of eight; and 33 pixels of the bottom row, which leave one over
// after 32.
const SDL_Rect kRects[] = {{0, 0, kSide, kSide}, {3, 5, 21, 17}, {30, 1, 7, 3}, {1, 36, 33, 1}};

// Both ways of blending this processor has.
std::vector<PixelBlend::Width> Widths() {
    // Four is listed in both cases, so a processor with the wider way still has the narrower one
    // compared.
    if (PixelBlend::Widest() == PixelBlend::Width::Eight) return {PixelBlend::Width::Four, PixelBlend::Width::Eight};
    return {PixelBlend::Width::Four};
}

} // namespace

// A picture with an alpha channel, blended by SDL's renderer and by ours, is the same to the
// bit: alpha 0 keeps the target, 255 copies, every other alpha mixes (the target's alpha too).
TEST(PixelBlend, BlendsAPictureExactlyAsSdlDoes) {
    std::mt19937 random(7);
    RandomCanvas canvas(random);
    std::vector<Uint32> picture(kSide * kSide);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        // Of every five pixels one is clear and one opaque; a random byte alone would hit 0 or 255
        // only about once in 128. Clear pixels keep random colour bits, so a blend that let them
        // through would show.
        Uint32 alpha = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : random() & 0xFF;
        picture[i] = (random() & 0x00FFFFFF) | (alpha << 24);
    }
    // Whole runs of four opaque or clear pixels take their own ways.
    std::fill_n(picture.begin() + 40, 12, 0xFF123456u);
    // Index 80 is column 6 of row 2, so the clear run spans columns 6 to 17 and fills the groups
    // of four at 8 and 12. The opaque run before it starts at column 3 of row 1 and fills those at
    // 4 and 8.
    std::fill_n(picture.begin() + 80, 12, 0x00654321u);
    SDL_Texture* texture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    ASSERT_NE(texture, nullptr);
    // SDL wants the pitch in bytes, hence the 4; the picture handed to PixelBlend below gives its
    // row length in pixels.
    SDL_UpdateTexture(texture, nullptr, picture.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (PixelBlend::Width width : Widths())
        for (const SDL_Rect& rect : kRects) {
            canvas.Reset();
            // As large as the target rectangle, so SDL copies without scaling, and from the
            // picture's top left corner, where BlendPicture starts too.
            SDL_Rect source{0, 0, rect.w, rect.h};
            SDL_RenderCopy(canvas.renderer, texture, &source, &rect);
            // SDL may queue draw calls; without the flush the surface could still hold the start
            // frame when it is read.
            SDL_RenderFlush(canvas.renderer);
            std::vector<Uint32> sdl = canvas.Pixels();
            canvas.Reset();
            PixelBlend::BlendPicture(canvas.Target(), {rect.x, rect.y, rect.w, rect.h}, {picture.data(), kSide}, width);
            EXPECT_EQ(FirstDifference(sdl, canvas.Pixels()), "")
                << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h << ", "
                << (width == PixelBlend::Width::Eight ? 8 : 4) << " at a time";
        }
    SDL_DestroyTexture(texture);
}

// A translucent colour as SDL blends an opaque picture of it drawn at an opacity, for every
// opacity: the same to the bit.
TEST(PixelBlend, BlendsAColourAtEveryOpacityExactlyAsSdlDoes) {
    std::mt19937 random(11);
    RandomCanvas canvas(random);
    // The alpha is 0 here because the loop below sets it anew for each opacity.
    const SDL_Color colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {255, 200, 80, 0}, {12, 140, 250, 0}};
    for (SDL_Color colour : colours) {
        // This format carries no alpha, so the opacity comes from the texture's alpha modulation
        // alone.
        SDL_Texture* texture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        ASSERT_NE(texture, nullptr);
        std::vector<Uint32> flat(kSide * kSide, 0xFF000000u | (colour.r << 16) | (colour.g << 8) | colour.b);
        SDL_UpdateTexture(texture, nullptr, flat.data(), kSide * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (int alpha = 1; alpha < 256; ++alpha) {
            colour.a = static_cast<Uint8>(alpha);
            // The opacities take turns on the four rectangles: alpha 5 is drawn into kRects[1].
            // The divisor has to match the length of kRects.
            const SDL_Rect& rect = kRects[alpha % 4];
            canvas.Reset();
            SDL_SetTextureAlphaMod(texture, colour.a);
            SDL_Rect source{0, 0, rect.w, rect.h};
            SDL_RenderCopy(canvas.renderer, texture, &source, &rect);
            SDL_RenderFlush(canvas.renderer);
            std::vector<Uint32> sdl = canvas.Pixels();
            canvas.Reset();
            PixelBlend::BlendColor(canvas.Target(), {rect.x, rect.y, rect.w, rect.h}, colour);
            // Ends the test at the first opacity that differs, so one wrong formula does not
            // report hundreds of times.
            ASSERT_EQ(FirstDifference(sdl, canvas.Pixels()), "")
                << "alpha " << alpha << ", colour " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
        }
        SDL_DestroyTexture(texture);
    }
}

// Opaque fills and copies store exactly what SDL's do.
TEST(PixelBlend, FillsAndCopiesExactlyAsSdlDoes) {
    std::mt19937 random(3);
    RandomCanvas canvas(random);
    for (const SDL_Rect& rect : kRects) {
        canvas.Reset();
        // Without blending the colour is stored as it is, which is what Fill has to match.
        SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(canvas.renderer, 31, 42, 36, 255);
        SDL_RenderFillRect(canvas.renderer, &rect);
        SDL_RenderFlush(canvas.renderer);
        std::vector<Uint32> sdl = canvas.Pixels();
        canvas.Reset();
        // Fill takes a finished pixel value, so the colour is packed for the surface's format: 31,
        // 42, 36 at alpha 255 is 0xFF1F2A24.
        PixelBlend::Fill(canvas.Target(), {rect.x, rect.y, rect.w, rect.h}, SDL_MapRGBA(canvas.surface->format, 31, 42, 36, 255));
        EXPECT_EQ(FirstDifference(sdl, canvas.Pixels()), "");
    }
    std::vector<Uint32> picture(kSide * kSide);
    for (Uint32& p : picture) p = random() | 0xFF000000u;
    SDL_Texture* texture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, picture.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect rect = kRects[1];
    canvas.Reset();
    // Starts inside the picture, at column 2 of row 3, to test a copy whose source is not the top
    // left corner.
    SDL_Rect source{2, 3, rect.w, rect.h};
    SDL_RenderCopy(canvas.renderer, texture, &source, &rect);
    SDL_RenderFlush(canvas.renderer);
    std::vector<Uint32> sdl = canvas.Pixels();
    canvas.Reset();
    // The same start as a pointer: 3 * 37 + 2 = 113 pixels in. The row length stays kSide, since
    // the picture's rows are still that long.
    PixelBlend::Copy(canvas.Target(), {rect.x, rect.y, rect.w, rect.h}, {picture.data() + 3 * kSide + 2, kSide});
    EXPECT_EQ(FirstDifference(sdl, canvas.Pixels()), "");
    SDL_DestroyTexture(texture);
}
