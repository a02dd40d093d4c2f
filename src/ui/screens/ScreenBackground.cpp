/*
 * Makes the root object a full-screen screen is built on and the backdrop behind its content.
 * Without a parent the root is a canvas of its own; with one it is a stretched child that carries
 * a nested canvas.
 */
#include "ui/screens/ScreenBackground.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"

#include <tuple>

namespace UI {

Engine::GameObject& ScreenBackground::CreateScreenRoot(const std::string& name, Engine::GameObject* parent) {
    if (!parent) return Engine::Canvas::Create(name).GetGameObject();
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, parent);
    rect.Stretch();
    rect.GetGameObject().AddComponent<Engine::Canvas>();
    return rect.GetGameObject();
}

void ScreenBackground::AddDusk(Engine::GameObject& root, const std::string& picture) {
    Engine::RectTransform& back = Engine::RectTransform::Create("Background", &root);
    back.Stretch();
    // White leaves a picture's colours as they are; without one the image is a flat fill in the
    // palette's background colour.
    Widgets::AddImage(back.GetGameObject(), picture, picture.empty() ? Palette::Background : Engine::Color::White());
    // A picture brings its own light; the plain colour gets a vignette whose edges darken
    // in a few soft steps.
    if (!picture.empty()) return;
    constexpr int Steps = 6;
    // The strips overlap, so the darkness adds up outwards. The top strip grows from 40 to 130
    // units: its outer 40 lie under all six layers, about 1 - 0.93^6 = 35% dark, while the
    // innermost 18 get a single 7% layer. Corners are darker still, as the side strips cross
    // there.
    for (int i = 0; i < Steps; ++i) {
        float inset = 18.0f * i;
        float alpha = 0.07f;
        for (auto [suffix, topLeft, size] :
             {std::tuple{"T", Engine::Vector2{0, 0}, Engine::Vector2{1080, 40 + inset}},
              std::tuple{"B", Engine::Vector2{0, 1880 - inset}, Engine::Vector2{1080, 40 + inset}},
              std::tuple{"L", Engine::Vector2{0, 0}, Engine::Vector2{30 + inset, 1920}},
              std::tuple{"R", Engine::Vector2{1050 - inset, 0}, Engine::Vector2{30 + inset, 1920}}}) {
            auto& edge = Widgets::Box(std::string("Vignette") + suffix, back.GetGameObject(), topLeft, size);
            Widgets::AddImage(edge.GetGameObject(), "", Engine::Color(0, 0, 0, alpha));
        }
    }
}

} // namespace UI
