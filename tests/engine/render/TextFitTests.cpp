/*
 * Asks the renderer whether a text fits its box, for wrapped, single-line and shrinking texts.
 * TextInBox sets up a context, world and renderer of its own, draws one frame and then puts the
 * question to that same renderer. A fresh one is built for each case, so no layout carries over
 * from one to the next.
 */
#include "engine/app/EngineContext.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// One text in a box on a 1080 x 1920 canvas, drawn once so that it is laid out.
struct TextInBox {
    Engine::EngineContext context;
    Engine::World world;
    Engine::OffscreenRenderer renderer{1080, 1920};
    // Belongs to the game object it was added to, so nothing here deletes it.
    Engine::Text* text = nullptr;

    TextInBox(const std::string& string, Engine::Vector2 size, float fontSize, bool wrap, float minFontSize) {
        // The same size as the renderer's, so layout and drawing work on one area.
        Engine::Screen::SetWindowSize(1080, 1920);
        Engine::GameObject& root = Engine::GameObject::Create("Canvas");
        root.AddComponent<Engine::Canvas>();
        Engine::RectTransform& rect = Engine::RectTransform::Create("Box", &root);
        rect.Place({0, 0}, {100, 100}, size, {0, 0});
        text = &rect.GetGameObject().AddComponent<Engine::Text>();
        text->SetText(string);
        text->Font = "Body";
        text->FontSize = fontSize;
        text->Wrap = wrap;
        text->MinFontSize = minFontSize;
        // Comes last: the layout made by this draw has to see the string, font, wrapping and size
        // limit set above.
        renderer.Draw(world);
    }
    bool Fits() { return renderer.GetRenderer().TextFits(*text); }
};

} // namespace

TEST(TextFit, AWordWiderThanItsBoxDoesNotFitUnlessTheTextMayShrinkEnough) {
    struct Case {
        const char* What;
        float Width;
        bool Wrap;
        // 0 keeps the text at its font size; a larger value lets it shrink down to that size.
        float MinFontSize;
        bool Fits;
    };
    const std::vector<Case> cases = {
        {"wide box", 900, true, 0, true},
        {"one long word in a narrow box, wrapping", 200, true, 0, false},
        {"the same, allowed to shrink far", 200, true, 8, true},
        {"on one line, too narrow", 300, false, 0, false},
        {"on one line, shrinking", 300, false, 10, true},
    };
    for (const Case& c : cases) {
        // Twenty letters and no space, so wrapping finds no gap between words to break at. At size
        // 60 a box 200 wide leaves 10 a letter, far too little, while 900 leaves 45.
        TextInBox box("Überlebensausrüstung", {c.Width, 120}, 60, c.Wrap, c.MinFontSize);
        EXPECT_EQ(box.Fits(), c.Fits) << c.What;
    }
}

TEST(TextFit, WrappedLinesMustFitTheHeight) {
    TextInBox tall("one two three four five six seven", {260, 400}, 48, true, 0);
    EXPECT_TRUE(tall.Fits());
    TextInBox flat("one two three four five six seven", {260, 70}, 48, true, 0);
    EXPECT_FALSE(flat.Fits());
}
