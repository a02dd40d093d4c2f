/*
 * Assembles interface pieces from engine objects in layers. Box and Band create placed rectangles,
 * AddImage and AddText put a graphic on an object, and the larger builders (buttons, counter,
 * badge) combine these and name their children. Those names matter: LocalizeLabel finds a button's
 * text by the name "Label". The class keeps no state, so what a builder makes is reached through
 * the returned reference or by child name.
 */
#include "ui/widgets/Widgets.h"

#include "localization/UILocalization.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"

#include <algorithm>

namespace UI {

Engine::RectTransform& Widgets::Box(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                    Engine::Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Place({0, 0}, topLeft, size, {0, 0});
    return rect;
}

Engine::RectTransform& Widgets::Band(const std::string& name, Engine::GameObject& parent, float top, float bottom) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0, 0});
    // The anchors already span the parent's width, so a delta of 0 in x adds nothing to it. In y
    // both anchors are 0, so the delta is the whole height: a band from 100 to 260 is 160 high.
    rect.SetSizeDelta({0, bottom - top});
    rect.SetAnchoredPosition({0, top});
    return rect;
}

Engine::Image& Widgets::AddImage(Engine::GameObject& object, const std::string& sprite, Engine::Color color, bool raycastTarget) {
    auto& image = object.AddComponent<Engine::Image>();
    // An empty name skips the sprite, which GrowTouchArea uses for its invisible area and
    // RewardItemTemplate for a picture that is filled in later.
    if (!sprite.empty()) image.SetSprite(sprite);
    image.SetColor(color);
    image.RaycastTarget = raycastTarget;
    return image;
}

Engine::Image& Widgets::AddPanel(Engine::GameObject& object) {
    auto& image = AddImage(object, "UI/panel", Engine::Color::White(), true);
    image.ImageType = Engine::Image::Type::Sliced;
    image.SliceBorder = PanelBorder;
    return image;
}

Engine::Image& Widgets::SliceBar(Engine::Image& image, float height) {
    // An image that already has a type other than Simple keeps it, so SliceBar can be applied to a
    // bar without undoing the caller's choice.
    if (image.ImageType == Engine::Image::Type::Simple) image.ImageType = Engine::Image::Type::Sliced;
    image.SliceBorder = BarBorder;
    // The border is measured on an 80-high sprite. A bar 40 high gets scale 0.5, so its 40-unit
    // ends shrink to 20, half the height, and stay round.
    image.BorderScale = height / 80.0f;
    return image;
}

Engine::Text& Widgets::AddText(Engine::GameObject& object, const std::string& text, const std::string& font, float size,
                               Engine::Color color) {
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.Font = font;
    label.FontSize = size;
    label.SetColor(color);
    label.RaycastTarget = false;
    // Light text sits on pictures: an outline keeps it legible on any of them.
    if (color.r + color.g + color.b > 1.5f) {
        // Brightness is the plain sum of the three channels: white gives 3 and passes, black gives
        // 0 and is left without an outline. Alpha plays no part.
        label.TextOutline.enabled = true;
        label.TextOutline.color = Engine::Color(0.12f, 0.09f, 0.06f, 1);
    }
    return label;
}

Engine::Text& Widgets::AddLocalizedText(Engine::GameObject& object, const std::string& key, const std::string& font, float size,
                                        Engine::Color color) {
    Engine::Text& text = AddText(object, "", font, size, color);
    LocalizeService::UILocalization::Add(text, key);
    return text;
}

Engine::Button& Widgets::LocalizeLabel(Engine::Button& button, const std::string& key, std::vector<std::string> arguments) {
    // A button without a "Label" child, or whose label has no Text, is returned unchanged, so the
    // call can be wrapped straight around a builder.
    if (Engine::GameObject* label = button.GetGameObject().Find("Label"))
        if (auto* text = label->GetComponent<Engine::Text>())
            LocalizeService::UILocalization::Set(*text, key, std::move(arguments));
    return button;
}

Engine::Button& Widgets::OrangeButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                      Engine::Vector2 size, const std::string& label) {
    // A height under 120 is raised, so leave room for the real size when placing things below:
    // {400, 90} becomes 400 by 120. The label's font size follows the raised height, here 120 *
    // 0.55 = 66.
    Engine::RectTransform& rect = Box(name, parent, topLeft, {size.x, size.y < 120 ? 120 : size.y});
    auto& image = AddImage(rect.GetGameObject(), "UI/button_orange", Engine::Color::White(), true);
    image.ImageType = Engine::Image::Type::Sliced;
    image.SliceBorder = ButtonBorder;
    auto& button = rect.GetGameObject().AddComponent<Engine::Button>();
    button.PressedTint = Engine::Color(0.82f, 0.78f, 0.74f, 1);
    PlayTapSoundOnClick::AddTo(button);
    Engine::RectTransform& text = Engine::RectTransform::Create("Label", &rect.GetGameObject());
    text.Stretch();
    AddText(text.GetGameObject(), label, "Title", rect.Size().y * 0.55f, Palette::TextLight);
    return button;
}

Engine::Button& Widgets::IconButton(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                    Engine::Vector2 size, const std::string& sprite) {
    Engine::RectTransform& rect = Box(name, parent, topLeft, size);
    auto& image = AddImage(rect.GetGameObject(), sprite, Engine::Color::White(), true);
    image.PreserveAspect = true;
    auto& button = rect.GetGameObject().AddComponent<Engine::Button>();
    PlayTapSoundOnClick::AddTo(button);
    // Comes after the picture and button are set up; an icon smaller than 100 on either side gets
    // a larger touch area while its drawn size stays as asked.
    GrowTouchArea(rect.GetGameObject());
    return button;
}

// Call it once per control: each call on a small one adds another "TouchArea" child, and
// IconButton has already made its own call.
void Widgets::GrowTouchArea(Engine::GameObject& control, float minimum) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(control);
    // The layout is applied before the size is read, because the comparison below needs the
    // laid-out size.
    rect.ApplyLayout();
    Engine::Vector2 size = rect.Size();
    // Both sides must reach the minimum to need no area. With 100, a 56 by 56 icon gets a 100 by
    // 100 area centred on it, and a 150 by 60 one gets 150 by 100, since the longer side is kept.
    if (size.x >= minimum && size.y >= minimum) return;
    // An invisible child takes the touches around the picture; they reach the control's button.
    Engine::RectTransform& area = Engine::RectTransform::Create("TouchArea", &control);
    area.Place({0.5f, 0.5f}, {0, 0}, {std::max(size.x, minimum), std::max(size.y, minimum)});
    AddImage(area.GetGameObject(), "", Engine::Color(0, 0, 0, 0), true);
}

Engine::RectTransform& Widgets::Counter(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft, float width,
                                        const std::string& iconSprite, const std::string& plusName) {
    bool withPlus = !plusName.empty();
    constexpr float Height = 80;
    Engine::RectTransform& plate = Box(name, parent, topLeft, {width, Height});
    SliceBar(AddImage(plate.GetGameObject(), "UI/progress_bar_back", Palette::Plate), Height);
    // The icon is 96 high on an 80-high plate, so starting at -8 makes it stand out by 8 above and
    // below.
    AddImage(Box("Icon", plate.GetGameObject(), {-12, -8}, {96, 96}).GetGameObject(), iconSprite).PreserveAspect = true;
    // The value starts at 80, beside the icon, and gives up 62 on the right for the plus button or
    // 8 as a margin. A width of 300 leaves 158 with the plus, ending at 238, just before the
    // button at 240; without it 212 remain.
    float valueWidth = width - 80 - (withPlus ? 62 : 8);
    auto& value = AddText(Box("Value", plate.GetGameObject(), {80, 0}, {valueWidth, Height}).GetGameObject(), "-", "Title", 58,
                          Palette::TextLight);
    value.Alignment = Engine::TextAnchor::MiddleCenter;
    // Big balances shrink to fit rather than break onto a second line.
    value.Wrap = false;
    value.MinFontSize = MinimumTextSize;
    if (withPlus) IconButton(plusName, plate.GetGameObject(), {width - 60, 12}, {56, 56}, "UI/Icons/plus");
    return plate;
}

// Neither the dot nor its mark is a raycast target, so a badge laid over a button does not take
// the button's touches.
Engine::GameObject& Widgets::AlertBadge(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                        float size) {
    constexpr Engine::Color AlertRed = Engine::Color::Hex(0xC8423B);
    Engine::RectTransform& rect = Box(name, parent, topLeft, {size, size});
    // A bar as long as it is high is a round dot.
    SliceBar(AddImage(rect.GetGameObject(), "UI/progress_bar_fill", AlertRed), size);
    auto& mark = AddText(Box("Mark", rect.GetGameObject(), {0, 0}, {size, size}).GetGameObject(), "!", "Title", size * 0.8f);
    mark.TextOutline.enabled = true;
    // The mark is white, so AddText has already given it the brown outline; this replaces the
    // colour with a dark red that suits the dot.
    mark.TextOutline.color = Engine::Color::Hex(0x5B2420);
    mark.RaycastTarget = false;
    return rect.GetGameObject();
}

} // namespace UI
