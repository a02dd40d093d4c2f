/*
 * Builds the UI root and the waiting screen in code and registers their builders under the paths
 * the factories use. Nothing is created at registration; a builder runs when its template is asked
 * for. Both start from CanvasObject, which decides how the canvas is attached.
 */
#include "ui_management/UIManagementTemplates.h"

#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui_management/UIRootFactory.h"
#include "ui_management/waiting/WaitingScreen.h"
#include "ui_management/waiting/WaitingScreenFactory.h"

namespace TovaneUIManagement {

namespace {

// Without a parent the canvas is a root of its own. With one it is nested, so it is stretched over
// the parent and needs OverrideSorting for its own sorting layer to count.
Engine::GameObject& CanvasObject(const char* name, Engine::GameObject* parent, const char* sortingLayer) {
    if (!parent) return Engine::Canvas::Create(name, sortingLayer).GetGameObject();
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, parent);
    rect.Stretch();
    auto& canvas = rect.GetGameObject().AddComponent<Engine::Canvas>();
    canvas.SetSortingLayer(sortingLayer);
    canvas.OverrideSorting = true;
    return rect.GetGameObject();
}

Engine::GameObject& BuildUIRoot(Engine::GameObject* parent) {
    return CanvasObject("UIRoot", parent, UIRootFactory::SortingLayer);
}

// A null sprite leaves the image a plain area of colour. raycast decides whether it catches
// touches or lets them through.
Engine::Image& AddImage(Engine::GameObject& object, const char* sprite, Engine::Color color, bool raycast) {
    auto& image = object.AddComponent<Engine::Image>();
    if (sprite) image.SetSprite(sprite);
    image.SetColor(color);
    image.RaycastTarget = raycast;
    return image;
}

// Above the windows, taking every touch; a turning clock says the game is busy.
Engine::GameObject& BuildWaitingScreen(Engine::GameObject* parent) {
    Engine::GameObject& root = CanvasObject("WaitingScreen", parent, "Overlay");
    // Covers the whole screen, so touches beside the panel are caught too.
    AddImage(root, nullptr, Engine::Color(0, 0, 0, 0.7f), true);
    auto& screen = root.AddComponent<WaitingScreen>();

    Engine::RectTransform& panel = Engine::RectTransform::Create("Panel", &root);
    panel.Place({0.5f, 0.5f}, {0, 0}, {720, 460});
    auto& panelImage = AddImage(panel.GetGameObject(), "UI/panel", Engine::Color::White(), true);
    panelImage.ImageType = Engine::Image::Type::Sliced;
    panelImage.SliceBorder = {56, 56, 56, 56};

    Engine::RectTransform& spinner = Engine::RectTransform::Create("Spinner", &panel.GetGameObject());
    spinner.Place({0.5f, 0}, {0, 150}, {150, 150});
    AddImage(spinner.GetGameObject(), "UI/clock", Engine::Color::White(), false).PreserveAspect = true;
    // One full turn takes 1.6 seconds and repeats without end. Linear easing keeps the speed even,
    // so no pause shows where one turn meets the next.
    Engine::Tweens::Rotate(spinner.GetTransform(), -360, 1.6f)->SetEase(Engine::Ease::Linear).SetLoops(-1);

    Engine::RectTransform& label = Engine::RectTransform::Create("Label", &panel.GetGameObject());
    label.Place({0.5f, 0}, {0, 330}, {640, 110});
    auto& text = label.GetGameObject().AddComponent<Engine::Text>();
    LocalizeService::UILocalization::Add(text, LocalizeService::TextKeys::WaitingScreen);
    text.Font = "Title";
    text.FontSize = 72;
    text.SetColor(Engine::Color::Hex(0x5B4632));
    text.RaycastTarget = false;

    Engine::RectTransform& close = Engine::RectTransform::Create("waiting-close", &panel.GetGameObject());
    // Anchored to the panel's top right corner and set 20 in from both edges.
    close.Place({1, 0}, {-20, 20}, {112, 112});
    AddImage(close.GetGameObject(), "UI/button_close", Engine::Color::White(), true);
    screen.SetCloseButton(&close.GetGameObject().AddComponent<Engine::Button>());
    return root;
}

} // namespace

void UIManagementTemplates::RegisterAll() {
    // Checking first makes repeated calls harmless and keeps a template that was already
    // registered under the path.
    if (!Engine::Templates::Has(UIRootFactory::UIRootPrefabPath))
        Engine::Templates::Register(UIRootFactory::UIRootPrefabPath, &BuildUIRoot);
    if (!Engine::Templates::Has(WaitingScreenFactory::PrefabPath))
        Engine::Templates::Register(WaitingScreenFactory::PrefabPath, &BuildWaitingScreen);
}

} // namespace TovaneUIManagement
