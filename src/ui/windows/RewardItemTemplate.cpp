/*
 * Registers a builder for reward items under a template path. The builder makes a square plate
 * with a centred picture and hands that picture's image to an ItemInfoImage component.
 */
#include "ui/windows/RewardItemTemplate.h"

#include "core/info/ItemInfoImage.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Widgets.h"

namespace UI {

void RewardItemTemplate::Register() {
    // The check makes repeated calls harmless: the builder already registered under Path stays.
    if (!Engine::Templates::Has(Path)) Engine::Templates::Register(Path, &Build);
}

Engine::GameObject& RewardItemTemplate::Build(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("RewardItem", parent);
    root.SetSizeDelta({Size, Size});
    Widgets::AddImage(root.GetGameObject(), "UI/cell_light", Engine::Color::White());
    Engine::RectTransform& picture = Engine::RectTransform::Create("Picture", &root.GetGameObject());
    // The picture is 150 * 0.8 = 120 wide, which leaves a 15-unit rim of plate on each side.
    picture.Place({0.5f, 0.5f}, {0, 0}, {Size * 0.8f, Size * 0.8f});
    auto& image = Widgets::AddImage(picture.GetGameObject(), "");
    image.PreserveAspect = true;
    picture.GetGameObject().AddComponent<Core::ItemInfoImage>().Construct(image);
    return root.GetGameObject();
}

} // namespace UI
