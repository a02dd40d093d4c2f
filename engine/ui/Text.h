#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace Engine {

// UTF-8 text in its object's rectangle. Fonts are named: "Title" (a condensed poster
// face for titles and numbers), "Body", "BodyBold", or a font resource path.
class Text : public Graphic {
public:
    struct Outline {
        bool enabled = false;
        Color color = Color::Black();
        float width = 3;
    };
    struct Shadow {
        bool enabled = false;
        Color color = Color(0, 0, 0, 0.6f);
        Vector2 offset{3, 4};
    };

    const std::string& String() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    std::string Font = "Body";
    float FontSize = 40;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    // Wraps at the rectangle's width; otherwise lines break only at '\n'.
    bool Wrap = true;
    // Shrinks a text that does not fit down to this size (0: never).
    float MinFontSize = 0;
    Outline TextOutline;
    Shadow TextShadow;

    void Draw(Renderer& renderer, float alpha) override;

private:
    std::string _text;
};

} // namespace Engine
