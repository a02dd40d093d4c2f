/*
 * Lays out the shared skeleton of a window and returns pointers to its pieces in Parts. The
 * calling Build then fills Content and attaches its own window component to Root. The object names
 * matter as much as the pointers, because windows look up their controls by paths such as
 * "Panel/Content/...".
 */
#include "ui/windows/WindowFrame.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PlayTapSoundOnClick.h"
#include "ui/widgets/Widgets.h"

namespace UI {

WindowFrame::Parts WindowFrame::Build(const std::string& name, Engine::GameObject* parent, const std::string& title,
                                      Engine::Vector2 panelSize, bool closable) {
    Parts parts;
    Engine::RectTransform& root = Engine::RectTransform::Create(name, parent);
    root.Stretch();
    parts.Root = &root.GetGameObject();

    Engine::RectTransform& panel = Engine::RectTransform::Create("Panel", parts.Root);
    panel.Place({0.5f, 0.5f}, {0, 0}, panelSize);
    Widgets::AddPanel(panel.GetGameObject());
    parts.Panel = &panel;

    // The bar sits on the panel's top edge, a little wider than the title needs.
    Engine::RectTransform& bar = Engine::RectTransform::Create("TitleBar", &panel.GetGameObject());
    bar.Place({0.5f, 0}, {0, 10}, {panelSize.x - 200, TitleBarHeight});
    auto& barImage = Widgets::AddImage(bar.GetGameObject(), "UI/title_bar");
    barImage.ImageType = Engine::Image::Type::Sliced;
    barImage.SliceBorder = Widgets::TitleBarBorder;
    Engine::RectTransform& titleRect = Engine::RectTransform::Create("Title", &bar.GetGameObject());
    titleRect.Stretch();
    parts.Title = &Widgets::AddText(titleRect.GetGameObject(), title, "Title", 76, Palette::TextLight);
    parts.Title->MinFontSize = 40;

    Engine::RectTransform& content = Engine::RectTransform::Create("Content", &panel.GetGameObject());
    content.Stretch();
    content.SetAnchorMin({0, 0});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 0});
    // With stretched anchors the size is the parent's plus this delta, so an 860 by 700 panel
    // gives a 780 by 518 content area. The offset below leaves 40 at the left, right and bottom;
    // the area starts at 142, 20 under the title bar, which ends at 122.
    content.SetSizeDelta({-80, -(TitleBarHeight + 70)});
    content.SetAnchoredPosition({40, TitleBarHeight + 30});
    parts.Content = &content;

    if (closable) {
        // Sticks out 24 past the panel's top and right edges: on an 860-wide panel it spans 772 to
        // 884. Without `closable`, CloseButton stays null.
        Engine::RectTransform& close =
            Widgets::Box(CloseButtonName, panel.GetGameObject(), {panelSize.x - CloseButtonSize + 24, -24},
                         {CloseButtonSize, CloseButtonSize});
        Widgets::AddImage(close.GetGameObject(), "UI/button_close", Engine::Color::White(), true);
        parts.CloseButton = &close.GetGameObject().AddComponent<Engine::Button>();
        PlayTapSoundOnClick::AddTo(*parts.CloseButton);
    }
    return parts;
}

} // namespace UI
