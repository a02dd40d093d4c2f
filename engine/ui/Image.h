#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>

namespace Engine {

// A picture (a PNG resource such as "Category_2/Generators/item_1") or, without one, a
// plain rectangle of its colour. The colour tints the picture.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum FillOrigin {
        Left = 0,
        Right = 1,
        Bottom = 0,
        Top = 1,
        RadialBottom = 0,
        RadialRight = 1,
        RadialTop = 2,
        RadialLeft = 3
    };

    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string resourcePath) { _sprite = std::move(resourcePath); }
    // Part of the picture to show, in picture pixels (frames of a strip); none: all of it.
    std::optional<Engine::Rect> SourceRect;

    Type ImageType = Type::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int Origin = 0;
    bool Clockwise = true;
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Keeps the picture's proportions inside the rectangle.
    bool PreserveAspect = false;
    // Sliced pictures: the picture's unstretched border in picture pixels, drawn at
    // `BorderScale` canvas units per pixel.
    // Filled horizontal or vertical pictures with a border draw their filled part sliced
    // (a bar keeps its rounded ends at every amount) instead of cutting the picture.
    Border SliceBorder;
    float BorderScale = 1;
    bool HasSliceBorder() const {
        return SliceBorder.left > 0 || SliceBorder.top > 0 || SliceBorder.right > 0 || SliceBorder.bottom > 0;
    }

    // Sizes the rectangle to the picture's pixels.
    void SetNativeSize();

    void Draw(Renderer& renderer, float alpha) override;

private:
    std::string _sprite;
    float _fillAmount = 1;
};

} // namespace Engine
