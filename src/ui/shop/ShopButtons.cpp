/*
 * Makes an orange button and rearranges its label to leave room for an icon on the left. The sizes
 * follow from the button's height, so one function serves buttons of different sizes.
 */
#include "ui/shop/ShopButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Widgets.h"

namespace Shop {

Engine::Button& ShopButtons::WithIcon(const std::string& name, Engine::GameObject& parent, Engine::Vector2 topLeft,
                                      Engine::Vector2 size, const std::string& icon, const std::string& label,
                                      Engine::Text** labelText) {
    Engine::Button& button = UI::Widgets::OrangeButton(name, parent, topLeft, size, label);
    Engine::GameObject& object = button.GetGameObject();
    float iconSize = size.y * 0.58f;
    // Centres the icon vertically: at a height of 130 the icon is 75.4 and starts 27.3 from the
    // top.
    UI::Widgets::AddImage(UI::Widgets::Box("Icon", object, {20, (size.y - iconSize) / 2}, {iconSize, iconSize}).GetGameObject(),
                          icon)
        .PreserveAspect = true;
    if (Engine::GameObject* text = object.Find("Label")) {
        auto& rect = Engine::RectTransform::Of(*text);
        // Narrows the label by the icon plus 40, then moves it right. At height 130 that is 115.4
        // and 47.7; for a label stretched over the button, the text starts 10 after the icon and
        // ends 10 before the right edge.
        rect.SetSizeDelta({-(iconSize + 40), 0});
        rect.SetAnchoredPosition({(iconSize + 20) / 2, 0});
        auto* value = text->GetComponent<Engine::Text>();
        value->FontSize = size.y * 0.5f;
        value->Wrap = false;
        value->MinFontSize = 34;
        // Written only when the label was found; otherwise the caller's pointer keeps its earlier
        // value.
        if (labelText) *labelText = value;
    }
    return button;
}

} // namespace Shop
