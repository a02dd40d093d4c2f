#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "localization/UILocalization.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace UI {

// Small builders for the game's interface pieces, in reference-canvas units (y down).
class Widgets {
public:
    Widgets() = delete;

    // A rectangle whose top-left corner lies at `topLeft` of the parent's top-left corner.
    static Engine::RectTransform& Box(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                      Engine::Vector2 size);
    // A full-width band of the parent from `top` to `bottom`.
    static Engine::RectTransform& Band(const std::string& name, Engine::GameObject& parent, float top, float bottom);

    static Engine::Image& AddImage(Engine::GameObject& object, const std::string& sprite,
                                   Engine::Color color = Engine::Color::White(), bool raycastTarget = false);
    static Engine::Image& AddPanel(Engine::GameObject& object);
    static Engine::Text& AddText(Engine::GameObject& object, const std::string& text, const std::string& font, float size,
                                 Engine::Color color = Engine::Color::White());
    // A text shown by key in the player's language (LocalizeService::UILocalization).
    static Engine::Text& AddLocalizedText(Engine::GameObject& object, const std::string& key, const std::string& font, float size,
                                          Engine::Color color = Engine::Color::White());
    // A button's label ("Label") shown by key.
    static Engine::Button& LocalizeLabel(Engine::Button& button, const std::string& key, std::vector<std::string> arguments = {});

    // The primary button: lantern orange, at least 120 high, a clear verb on it.
    static Engine::Button& OrangeButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                        Engine::Vector2 size, const std::string& label);
    static Engine::Button& IconButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                      Engine::Vector2 size, const std::string& sprite);
    // A counter plate: icon, value text (child "Value") and, when `plusName` is not empty,
    // a plus button of that name (scripts tap it by name).
    static Engine::RectTransform& Counter(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                          float width, const std::string& iconSprite, const std::string& plusName = {});

    // Touches within a `minimum` square about the control reach it, however small it is drawn.
    static void GrowTouchArea(Engine::GameObject& control, float minimum = MinimumTouchSize);
    // An order card's claim button: its touch area grown to the minimum.
    static void ClaimButtonTouches(Engine::GameObject& button) { GrowTouchArea(button); }

    // A red "!" badge (child "Mark" holds the text), for something waiting to be claimed.
    static Engine::GameObject& AlertBadge(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                          float size);

    // The smallest touch target and text on the canvas.
    static constexpr float MinimumTouchSize = 100;
    static constexpr float MinimumTextSize = LocalizeService::UILocalization::SmallestReadableSize;

    static constexpr Engine::Image::Border PanelBorder{56, 56, 56, 56};
    static constexpr Engine::Image::Border ButtonBorder{56, 40, 56, 40};
    static constexpr Engine::Image::Border TitleBarBorder{48, 0, 48, 0};
    // UI/progress_bar_back and UI/progress_bar_fill: 80 high, ends of 40.
    static constexpr Engine::Image::Border BarBorder{40, 0, 40, 0};
    // Bars keep round ends at any length (and any fill amount): sliced at `height` / 80.
    static Engine::Image& SliceBar(Engine::Image& image, float height);
};

} // namespace UI
