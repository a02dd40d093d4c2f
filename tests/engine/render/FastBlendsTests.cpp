#include "engine/render/DrawCommand.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TranslucentFills.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Engine;

namespace {

// A software renderer over a surface of changing colours.
struct Canvas64 {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Canvas64() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Paint() {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] =
                    SDL_MapRGB(surface->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 4), 160);
    }
    std::vector<Uint32> Pixels() const {
        const Uint32* p = static_cast<const Uint32*>(surface->pixels);
        return std::vector<Uint32>(p, p + 64 * 64);
    }
};

int LargestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            largest =
                std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
    return largest;
}

} // namespace

// A translucent fill drawn from a picture of its colour looks as SDL's blended fill does,
// to within the rounding of the two ways of blending.
TEST(TranslucentFills, LookAsBlendedFillsDoAndShareOnePictureAColour) {
    Canvas64 canvas;
    TranslucentFills fills(canvas.renderer);
    const SDL_Color colours[] = {{0, 0, 0, 18}, {0, 0, 0, 140}, {255, 200, 80, 115}, {10, 200, 10, 254}, {255, 255, 255, 1}};
    const SDL_Rect rects[] = {{0, 0, 64, 64}, {5, 7, 20, 50}, {40, 3, 24, 11}};
    for (const SDL_Color& colour : colours)
        for (const SDL_Rect& rect : rects) {
            canvas.Paint();
            SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(canvas.renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(canvas.renderer, &rect);
            SDL_RenderFlush(canvas.renderer);
            std::vector<Uint32> blended = canvas.Pixels();
            canvas.Paint();
            ASSERT_TRUE(fills.Draw(rect, colour));
            SDL_RenderFlush(canvas.renderer);
            EXPECT_LE(LargestDifference(blended, canvas.Pixels()), 4)
                << "alpha " << int(colour.a) << " at " << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h;
        }
    EXPECT_EQ(fills.Count(), 4u) << "one picture a colour (the two blacks share one), whatever the sizes and opacities";
    for (int frame = 0; frame < 400; ++frame) fills.EndFrame();
    EXPECT_EQ(fills.Count(), 0u) << "pictures no fill uses are dropped";
}

// A translucent picture that keeps its opacity is baked with it (SDL blends a picture with
// an opacity of its own several times slower); while the opacity changes (a fade), the
// opaque bake is drawn with it.
TEST(SpriteCache, BakesAnOpacityThatComesBackIntoThePicture) {
    Canvas64 canvas;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas.renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    {
        SpriteCache cache(canvas.renderer);
        auto copy = [&](Uint8 alpha, float size) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Copy;
            c.owner = &cache;
            c.texture = texture;
            c.textureId = 3;
            c.target = {4, 4, size, size};
            c.color = {255, 255, 255, alpha};
            c.clip = {0, 0, 64, 64};
            return c;
        };
        std::vector<DrawCommand> half{copy(128, 16)};
        cache.Apply(half);
        EXPECT_EQ(half[0].baked, nullptr);
        cache.Apply(half);
        ASSERT_NE(half[0].baked, nullptr) << "even unscaled: its opacity is worth baking";
        EXPECT_TRUE(half[0].bakedAlpha);

        canvas.Paint();
        SDL_SetTextureAlphaMod(texture, 128);
        SDL_Rect to{4, 4, 16, 16};
        SDL_RenderCopy(canvas.renderer, texture, nullptr, &to);
        SDL_RenderFlush(canvas.renderer);
        std::vector<Uint32> direct = canvas.Pixels();
        canvas.Paint();
        SDL_SetTextureBlendMode(half[0].baked, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(half[0].baked, 255);
        SDL_RenderCopy(canvas.renderer, half[0].baked, nullptr, &to);
        SDL_RenderFlush(canvas.renderer);
        EXPECT_LE(LargestDifference(direct, canvas.Pixels()), 4);

        // A fade of a scaled picture: its opaque bake carries it, at each step's opacity.
        for (Uint8 alpha : {Uint8(255), Uint8(255)}) {
            std::vector<DrawCommand> shown{copy(alpha, 40)};
            cache.Apply(shown);
        }
        for (Uint8 alpha : {Uint8(200), Uint8(150), Uint8(100)}) {
            std::vector<DrawCommand> fading{copy(alpha, 40)};
            cache.Apply(fading);
            ASSERT_NE(fading[0].baked, nullptr);
            EXPECT_FALSE(fading[0].bakedAlpha) << "alpha " << int(alpha);
        }
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
}

// A turn that comes back is kept turned in a picture of its own, drawn as a plain copy: the
// same pixels SDL's turn gives, to the last bit, wherever it is moved by whole pixels; a
// turn reaching past the left or top edge is left to SDL (it cuts such places differently).
TEST(SpriteCache, KeepsATurnThatComesBackTurnedWithTheSamePixels) {
    Canvas64 canvas;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            static_cast<Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x] =
                SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 10), 90, static_cast<Uint8>(y * 10),
                            static_cast<Uint8>((x + y) % 3 == 0 ? 255 : 120));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas.renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    {
        SpriteCache cache(canvas.renderer);
        auto turned = [&](float x, double angle) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::CopyEx;
            c.owner = &cache;
            c.texture = texture;
            c.textureId = 5;
            c.filtered = true;
            c.target = {x, 17.3f, 24, 24};
            c.angle = angle;
            c.clip = {0, 0, 64, 64};
            return c;
        };
        for (double angle : {7.25, -3.5, 90.0}) {
            canvas.Paint();
            SDL_FRect at{20.6f, 17.3f, 24, 24};
            SDL_RenderCopyExF(canvas.renderer, texture, nullptr, &at, angle, nullptr, SDL_FLIP_NONE);
            SDL_RenderFlush(canvas.renderer);
            std::vector<Uint32> direct = canvas.Pixels();

            std::vector<DrawCommand> frame{turned(20.6f, angle)};
            cache.Apply(frame);
            EXPECT_FALSE(frame[0].bakedTurned) << "seen once";
            cache.Apply(frame);
            ASSERT_TRUE(frame[0].bakedTurned) << angle;
            canvas.Paint();
            SDL_SetTextureBlendMode(frame[0].baked, SDL_BLENDMODE_BLEND);
            SDL_Rect to{frame[0].bakedRect.x, frame[0].bakedRect.y, frame[0].bakedRect.w, frame[0].bakedRect.h};
            SDL_RenderCopy(canvas.renderer, frame[0].baked, nullptr, &to);
            SDL_RenderFlush(canvas.renderer);
            EXPECT_EQ(LargestDifference(direct, canvas.Pixels()), 0) << angle;

            // Moved by a pixel and a fraction: SDL only takes the whole pixels of the place,
            // so the kept turn serves at once, with SDL's pixels there too.
            canvas.Paint();
            SDL_FRect moved{31.15f, 17.3f, 24, 24};
            SDL_RenderCopyExF(canvas.renderer, texture, nullptr, &moved, angle, nullptr, SDL_FLIP_NONE);
            SDL_RenderFlush(canvas.renderer);
            direct = canvas.Pixels();
            std::vector<DrawCommand> later{turned(31.15f, angle)};
            cache.Apply(later);
            ASSERT_TRUE(later[0].bakedTurned) << angle;
            EXPECT_EQ(later[0].baked, frame[0].baked) << angle;
            EXPECT_EQ(later[0].bakedRect.x - frame[0].bakedRect.x, 11) << angle;
            canvas.Paint();
            to = {later[0].bakedRect.x, later[0].bakedRect.y, later[0].bakedRect.w, later[0].bakedRect.h};
            SDL_RenderCopy(canvas.renderer, later[0].baked, nullptr, &to);
            SDL_RenderFlush(canvas.renderer);
            EXPECT_EQ(LargestDifference(direct, canvas.Pixels()), 0) << angle;
        }
        std::vector<DrawCommand> past{turned(-2.5f, 7.25)};
        cache.Apply(past);
        cache.Apply(past);
        EXPECT_FALSE(past[0].bakedTurned);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
}
