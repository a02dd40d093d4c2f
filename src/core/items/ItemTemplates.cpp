/*
 * Builds the scene objects for plain items, resource items and generators, and registers a builder
 * for each under its template name. BuildItem makes the shared base of hit area, picture, hidden
 * markers and behaviours; the variants add their own components and decide what a tap does. Child
 * names matter, because the behaviours find their pictures and markers by name at run time.
 */
#include "core/items/ItemTemplates.h"

#include "core/backpack/ItemInBackpack.h"
#include "core/generators/Generator.h"
#include "core/generators/GiveAwayAnimation.h"
#include "core/hints/ItemHintAnim.h"
#include "core/items/Item.h"
#include "core/items/ItemResource.h"
#include "core/items/ItemTaskFoundMarker.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemDragAnimation.h"
#include "core/movement/ItemFlyAnimation.h"
#include "core/movement/ItemForceMovement.h"
#include "core/movement/ItemSelection.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/factory/AssetsProvider.h"

#include <algorithm>
#include <memory>

namespace Core {

namespace {

// Adds a square child image placed relative to the parent's centre. It ignores raycasts, so a
// marker lying over the item does not take the tap meant for the item itself.
Engine::Image& AddImage(Engine::GameObject& parent, const char* name, const std::string& sprite, Engine::Vector2 position,
                        float size, bool active) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Place({0.5f, 0.5f}, position, {size, size});
    auto& image = rect.GetGameObject().AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    // The box is square, so a sprite of another shape keeps its proportions instead of being
    // stretched.
    image.PreserveAspect = true;
    image.RaycastTarget = false;
    rect.GetGameObject().SetActive(active);
    return image;
}

Engine::GameObject& BuildItem(Engine::GameObject* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("Item", parent);
    rect.Place({0.5f, 0.5f}, {0, 0}, {ItemTemplates::CellSize, ItemTemplates::CellSize});
    Engine::GameObject& object = rect.GetGameObject();
    // The hit area: the whole cell, drawn clear.
    auto& hitArea = object.AddComponent<Engine::Image>();
    hitArea.SetColor(Engine::Color::Clear());
    // Item::BlockRaycasts works through this group and does nothing without it.
    object.AddComponent<Engine::CanvasGroup>();
    auto& button = object.AddComponent<Engine::Button>();
    button.PressedTint = Engine::Color::White();
    // Its button is off while it is dragged; the picture stays as it is, not greyed.
    button.DisabledTint = Engine::Color::White();

    AddImage(object, ItemSelection::SelectionMarkerName, "UI/selection_frame", {0, 0}, ItemTemplates::CellSize, false);
    auto& picture = AddImage(object, Item::PictureName, Services::AssetsProvider::PlaceholderSprite, {0, 0},
                             ItemTemplates::PictureSize, true);
    // The button tints the picture rather than the clear hit area, and since both tints above are
    // white, pressing or disabling leaves the picture's colours as they are.
    button.SetTargetGraphic(&picture);
    // Negative y points up here. Centred at 44, -44 and 44 units wide, the marker reaches 66 units
    // from the middle, just inside the cell's edge at 70. Item::SetupMaxMarkerPosition later
    // decides its visibility and, on generators, its side.
    AddImage(object, Item::MaxMarkerName, "UI/max_marker", {44, -44}, 44, false);
    // The name must equal ItemLocker::WebName, or locking an item would not find the web to show.
    AddImage(object, "Web", "UI/web", {0, 0}, ItemTemplates::CellSize, false);
    // Top left: the level badge keeps the bottom right corner, the crown the top right.
    AddImage(object, "FoundMarker", "UI/found_check", {-44, -44}, 40, false);

    // Item's accessors throw if ItemDrag, ItemForceMovement or ItemInBackpack is missing, so the
    // shared base adds them for all three templates.
    object.AddComponent<Item>();
    object.AddComponent<ItemDrag>();
    object.AddComponent<ItemDragAnimation>();
    object.AddComponent<ItemForceMovement>();
    object.AddComponent<ItemFlyAnimation>();
    object.AddComponent<ItemSelection>();
    object.AddComponent<ItemTaskFoundMarker>();
    object.AddComponent<ItemHintAnim>();
    object.AddComponent<ItemInBackpack>();
    return object;
}

// Needs an object from BuildItem, which supplies both the selection and the button. Resource items
// and generators skip it because they answer clicks in their own way.
void SelectOnTap(Engine::GameObject& object) {
    auto* selection = object.GetComponent<ItemSelection>();
    object.GetComponent<Engine::Button>()->Clicked.Add([selection] { selection->SetAsSelected(); }, selection->Life());
}

std::shared_ptr<const Engine::AnimatorController> TimerController() {
    // Made on the first call and shared by all generators afterwards, so the pose must work on the
    // object passed to it and hold no state of a single generator.
    static auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        Engine::AnimationClip clip;
        clip.name = Generator::TimerStateName;
        clip.length = Generator::TimerStateLength;
        // The clock's shade shrinks as the recharge comes nearer.
        clip.pose = [](Engine::GameObject& object, float t) {
            // At t = 0.25 the shade covers 0.75 of the clock; from t = 1 onward the cap keeps it
            // at 0 instead of letting it go negative.
            if (Engine::GameObject* shade = object.Find("Shade"))
                if (auto* image = shade->GetComponent<Engine::Image>()) image->SetFillAmount(1 - std::min(t, 1.0f));
        };
        made->AddState(Generator::TimerStateName, clip);
        made->SetDefaultState(Generator::TimerStateName);
        return made;
    }();
    return controller;
}

Engine::GameObject& BuildGenerator(Engine::GameObject* parent) {
    Engine::GameObject& object = BuildItem(parent);
    // Just an empty rectangle the size of the cell, with no image of its own at this point.
    Engine::RectTransform& inWork = Engine::RectTransform::Create(Generator::InWorkIconName, &object);
    inWork.Place({0.5f, 0.5f}, {0, 0}, {ItemTemplates::CellSize, ItemTemplates::CellSize});
    Engine::Image& needsReset = AddImage(object, Generator::NeedsResetIconName, "UI/clock", {-40, 40}, 56, false);
    // A child of the clock, so it is hidden along with it and the pose, run on the clock's object,
    // can find it by name.
    Engine::Image& shade = AddImage(needsReset.GetGameObject(), "Shade", "", {0, 0}, 56, true);
    shade.SetColor(Engine::Color(0, 0, 0, 0.45f));
    // The pose changes the fill amount, which has an effect on a filled image, here swept around
    // from the top.
    shade.ImageType = Engine::Image::Type::Filled;
    shade.Method = Engine::Image::FillMethod::Radial360;
    shade.Origin = Engine::Image::RadialTop;
    needsReset.GetGameObject().AddComponent<Engine::Animator>().SetController(TimerController());

    auto& generator = object.AddComponent<Generator>();
    object.AddComponent<GiveAwayAnimation>();
    // The click goes straight to the generator, and the handler is added with the generator's own
    // Life() because it refers to that component.
    object.GetComponent<Engine::Button>()->Clicked.Add([&generator] { generator.OnClick(); }, generator.Life());
    return object;
}

} // namespace

void ItemTemplates::RegisterAll() {
    using Services::AssetsProvider;
    // Checking each name separately makes repeated calls harmless and keeps a template that was
    // registered earlier.
    if (!Engine::Templates::Has(AssetsProvider::ItemTemplate))
        Engine::Templates::Register(AssetsProvider::ItemTemplate, [](Engine::GameObject* parent) -> Engine::GameObject& {
            Engine::GameObject& object = BuildItem(parent);
            SelectOnTap(object);
            return object;
        });
    // The first tap selects a resource item, the second collects it.
    if (!Engine::Templates::Has(AssetsProvider::ResourceTemplate))
        Engine::Templates::Register(AssetsProvider::ResourceTemplate, [](Engine::GameObject* parent) -> Engine::GameObject& {
            Engine::GameObject& object = BuildItem(parent);
            // No click handler is added here, since ItemResource connects its own in Start.
            object.AddComponent<ItemResource>();
            return object;
        });
    if (!Engine::Templates::Has(AssetsProvider::GeneratorTemplate))
        Engine::Templates::Register(AssetsProvider::GeneratorTemplate, &BuildGenerator);
}

} // namespace Core
