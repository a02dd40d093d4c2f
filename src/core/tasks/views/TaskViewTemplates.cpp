/*
 * Builds the object trees of the order cards in code and registers them as templates: a one-item
 * counter, the combined claim view and the card that holds them. Each builder creates the children
 * and components first and then hands them to the view through Construct. Children take their
 * names from the constants that the animations and the card search by, so a renamed child would no
 * longer be found. RegisterAll must run before a card is set up, because the card creates its
 * counters and its combined view by template name.
 */
#include "core/tasks/views/TaskViewTemplates.h"

#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include "core/info/ItemInfoImage.h"
#include "core/tasks/views/MultipleCompletionSimulation.h"
#include "core/tasks/views/SingleTaskAnimationEventHandler.h"
#include "core/tasks/views/SingleTaskView.h"
#include "core/tasks/views/TaskAnimations.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Core {

namespace {

// Shared by the counting amount, the plus sign and the text outlines.
constexpr Engine::Color Ink = Engine::Color::Hex(0x5B4632);

// Places a child by its top left corner, with y growing downwards: a counter's picture starts at 6
// and is 96 high, so the amount below it starts at 102.
Engine::RectTransform& Rect(const char* name, Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Place({0, 0}, topLeft, size, {0, 0});
    return rect;
}

// A null sprite leaves the image empty, to be filled once the order is known. Pictures ignore the
// pointer unless asked otherwise, so they do not take taps meant for the controls.
Engine::Image& AddImage(Engine::GameObject& object, const char* sprite, bool raycast = false) {
    auto& image = object.AddComponent<Engine::Image>();
    if (sprite) image.SetSprite(sprite);
    image.PreserveAspect = true;
    image.RaycastTarget = raycast;
    return image;
}

Engine::Text& AddText(Engine::GameObject& object, float size, Engine::Color color, bool outlined) {
    auto& text = object.AddComponent<Engine::Text>();
    text.Font = "Title";
    text.FontSize = size;
    text.SetColor(color);
    text.RaycastTarget = false;
    text.Wrap = false;
    text.TextOutline.enabled = outlined;
    text.TextOutline.color = Ink;
    return text;
}

// The orange claim button, hidden until the order is collected.
Engine::Button& AddClaimButton(Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size,
                               const TaskViewTemplates::ClaimButtonDressing& dressing) {
    Engine::RectTransform& rect = Rect(TaskAnimations::CompleteButtonName, parent, topLeft, size);
    Engine::GameObject& object = rect.GetGameObject();
    auto& background = object.AddComponent<Engine::Image>();
    background.SetSprite("UI/button_orange");
    // Sliced, so its round ends keep their shape at this small height.
    background.ImageType = Engine::Image::Type::Sliced;
    background.SliceBorder = {56, 40, 56, 40};
    background.BorderScale = 0.5f;
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    // Scripts tap "claim-1" for the first card's (the animations find the button by its own name).
    object.AddComponent<Engine::ScriptTarget>(Engine::ScriptTarget::Kind::Named, "claim").Numbered = true;
    // Inside the button's rim: a long verb shrinks to fit (not below the minimum size).
    Engine::RectTransform& label = Rect("Label", object, {9, -2}, {size.x - 18, size.y});
    auto& text = AddText(label.GetGameObject(), TaskViewTemplates::ClaimTextSize, Engine::Color::White(), true);
    text.Alignment = Engine::TextAnchor::MiddleCenter;
    LocalizeService::UILocalization::Add(text, LocalizeService::TextKeys::OrderClaim);
    // The dressing is optional. It runs when the button is complete, label included, so it can
    // change or add to what is there.
    if (dressing) dressing(object);
    // The Complete look turns it on by name in a counter; the combined view turns it on as soon as
    // it is built.
    object.SetActive(false);
    return button;
}

Engine::GameObject& BuildSingleTaskView(Engine::GameObject* parent, const TaskViewTemplates::ClaimButtonDressing& dressing) {
    Engine::RectTransform& root = Engine::RectTransform::Create("SingleTaskView", parent);
    // A centred pivot makes the counter shrink towards its middle when it is claimed.
    root.SetPivot({0.5f, 0.5f});
    root.SetSizeDelta({TaskViewTemplates::CounterWidth, TaskViewTemplates::CounterHeight});
    Engine::GameObject& object = root.GetGameObject();

    Engine::RectTransform& picture = Rect(TaskAnimations::PictureName, object, {14, 6}, {96, 96});
    // The pop scales around the pivot, so it is moved from the corner to the middle. The new
    // position keeps the picture where it was: 14 + 96 / 2 = 62 and 6 + 96 / 2 = 54.
    picture.SetPivot({0.5f, 0.5f});
    picture.Place({0, 0}, {62, 54}, {96, 96});
    auto& itemImage = picture.GetGameObject().AddComponent<ItemInfoImage>();
    itemImage.Construct(AddImage(picture.GetGameObject(), nullptr));

    Engine::RectTransform& check = Rect(TaskAnimations::CheckmarkName, object, {80, 4}, {40, 40});
    AddImage(check.GetGameObject(), "UI/found_check");
    // Checkmark, higher amount and claim button start hidden, which matches the counting look that
    // the animator starts in.
    check.GetGameObject().SetActive(false);

    // Both amounts occupy the same rectangle; the looks show one of them at a time.
    auto& lower = AddText(Rect(TaskAnimations::LowerTextName, object, {0, 102}, {124, 46}).GetGameObject(), 44, Ink, false);
    auto& higher = AddText(Rect(TaskAnimations::HigherTextName, object, {0, 102}, {124, 46}).GetGameObject(), 44,
                           Engine::Color::Hex(0x4E8A3A), false);
    higher.GetGameObject().SetActive(false);
    AddClaimButton(object, {2, 94}, {120, TaskViewTemplates::ClaimButtonHeight}, dressing);

    auto& handler = object.AddComponent<SingleTaskAnimationEventHandler>();
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(TaskAnimations::Counter());
    // Added last, since Construct takes references to the parts created above.
    object.AddComponent<SingleTaskView>().Construct(animator, itemImage, lower, higher, handler);
    return object;
}

Engine::GameObject& BuildSimulation(Engine::GameObject* parent, const TaskViewTemplates::ClaimButtonDressing& dressing) {
    Engine::Vector2 size{TaskViewTemplates::CounterWidth * 2, TaskViewTemplates::CounterHeight};
    Engine::RectTransform& root = Engine::RectTransform::Create("MultipleCompletionSimulation", parent);
    // Placed by its centre, so that it covers the same area as the card's counters, whose top left
    // corner is at CountersLeft and 6, and so that its entrance grows from the middle.
    root.Place({0, 0}, {TaskViewTemplates::CountersLeft + size.x / 2, 6 + size.y / 2}, size);
    Engine::GameObject& object = root.GetGameObject();
    // No sprites yet: the two pictures depend on the items of the order.
    auto& item1 = AddImage(Rect("Item1", object, {22, 8}, {92, 92}).GetGameObject(), nullptr);
    auto& item2 = AddImage(Rect("Item2", object, {134, 8}, {92, 92}).GetGameObject(), nullptr);
    Engine::RectTransform& plus = Rect("Plus", object, {104, 30}, {40, 40});
    AddText(plus.GetGameObject(), 44, Ink, false).SetText("+");
    Engine::Button& button = AddClaimButton(object, {24, 94}, {200, TaskViewTemplates::ClaimButtonHeight}, dressing);
    // Undoes the hiding done by AddClaimButton. The entrance clip only scales the view, so without
    // this the button would be missing until the Complete look.
    button.GetGameObject().SetActive(true);
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(TaskAnimations::Simulation());
    object.AddComponent<MultipleCompletionSimulation>().Construct(item1, item2, button, animator);
    return object;
}

Engine::GameObject& BuildTaskViewContainer(Engine::GameObject* parent) {
    Engine::RectTransform& root = Engine::RectTransform::Create("TaskViewContainer", parent);
    // With the pivot in the corner, the card keeps its left edge when Setup widens it.
    root.SetPivot({0, 0});
    // The width for one counter is a starting value; Setup replaces it according to the number of
    // requested items.
    root.SetSizeDelta({TaskViewTemplates::CardWidth(1), TaskViewTemplates::CardHeight});
    Engine::GameObject& object = root.GetGameObject();
    auto& card = object.AddComponent<Engine::Image>();
    card.SetSprite("UI/panel");
    card.ImageType = Engine::Image::Type::Sliced;
    card.SliceBorder = {56, 56, 56, 56};
    card.BorderScale = 0.5f;
    // The background lets the pointer through, so it does not catch input between the controls.
    card.RaycastTarget = false;

    Engine::RectTransform& portrait = Rect(TaskViewContainer::PortraitName, object, {14, 34}, {96, 96});
    auto& ring = AddImage(portrait.GetGameObject(), nullptr);
    ring.SetColor(Engine::Color::Hex(0xD9C7A0));
    // Inset by 4 on each side (96 - 2 * 4 = 88), which leaves a rim of the tinted image behind it.
    // ShowPortrait looks for this child by the same literal name, so change both together.
    Engine::RectTransform& face = Rect("Face", portrait.GetGameObject(), {4, 4}, {88, 88});
    AddImage(face.GetGameObject(), nullptr);

    Engine::RectTransform& counters = Rect(TaskViewContainer::CountersName, object, {TaskViewTemplates::CountersLeft, 6},
                                           {TaskViewTemplates::CounterWidth * 2, TaskViewTemplates::CounterHeight});
    // Arranges the counters in a row, so Setup adds them without giving positions. The area has
    // room for two.
    counters.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();

    // Passes template names, not objects: the counters are created in Setup and the combined view
    // only when it is needed.
    object.AddComponent<TaskViewContainer>().Construct(TaskViewTemplates::SingleTaskView,
                                                       TaskViewTemplates::MultipleCompletionSimulation);
    return object;
}

} // namespace

// Calling this again is harmless, but a template already registered keeps its first dressing and
// the new one is ignored. Inside this function the bare names are the template name constants of
// this class, not the view classes of the same names.
void TaskViewTemplates::RegisterAll(ClaimButtonDressing dressing) {
    // The factories keep the dressing: the templates are made once per process.
    if (!Engine::Templates::Has(SingleTaskView))
        Engine::Templates::Register(SingleTaskView, [dressing](Engine::GameObject* parent) -> Engine::GameObject& {
            // Each factory owns a copy of the dressing, so whatever the dressing refers to must
            // live as long as the templates.
            return BuildSingleTaskView(parent, dressing);
        });
    if (!Engine::Templates::Has(MultipleCompletionSimulation))
        Engine::Templates::Register(MultipleCompletionSimulation, [dressing](Engine::GameObject* parent) -> Engine::GameObject& {
            return BuildSimulation(parent, dressing);
        });
    // The card itself has no claim button, so its factory needs no dressing.
    if (!Engine::Templates::Has(TaskViewContainer)) Engine::Templates::Register(TaskViewContainer, &BuildTaskViewContainer);
}

} // namespace Core
