/*
 * Builds the two merge effects from code and plays them at a given position. The Play calls go
 * through Place, which registers the templates on demand, creates the effect in the layer and
 * hides it. They then set the timing on the effect's own component, which does the animation and
 * the removal. Child names given here are the ones those components search for, so both sides must
 * change together.
 */
#include "core/effects/MergeEffects.h"

#include "core/effects/MergeSparkle.h"
#include "core/effects/NewItemBurst.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "localization/UILocalization.h"

#include <string>

namespace Core {

namespace {

constexpr Engine::Color StarGold = Engine::Color::Hex(0xFFD54A);
constexpr Engine::Color Ink = Engine::Color::Hex(0x5B4632);

// A centred root with a canvas group, which the effect components use to show and hide everything
// under it at once.
Engine::RectTransform& Root(const char* name, Engine::GameObject* parent, Engine::Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, parent);
    rect.Place({0.5f, 0.5f}, {0, 0}, size);
    // Never in the way of the finger.
    rect.GetGameObject().AddComponent<Engine::CanvasGroup>().BlocksRaycasts = false;
    return rect;
}

Engine::Image& Picture(Engine::GameObject& parent, const std::string& name, const char* sprite, Engine::Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.Place({0.5f, 0.5f}, {0, 0}, size);
    auto& image = rect.GetGameObject().AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.PreserveAspect = true;
    image.RaycastTarget = false;
    return image;
}

Engine::GameObject& BuildSparkle(Engine::GameObject* parent) {
    Engine::GameObject& object = Root(MergeEffects::SparkleTemplate, parent, {140, 140}).GetGameObject();
    Picture(object, "Flash", "UI/flash", {210, 210});
    // The sparks are numbered from 0 to SparkCount - 1, as MergeSparkle looks them up. All start
    // in the centre, and Pose spreads them.
    for (int i = 0; i < MergeSparkle::SparkCount; ++i) Picture(object, "Spark " + std::to_string(i), "UI/spark", {40, 40});
    object.AddComponent<MergeSparkle>();
    return object;
}

Engine::GameObject& BuildNewItem(Engine::GameObject* parent) {
    Engine::GameObject& object = Root(MergeEffects::NewItemTemplate, parent, {260, 120}).GetGameObject();
    // The rays are created before the label so that they draw behind the text.
    Picture(object, "Rays", "UI/burst", {260, 260});
    Engine::RectTransform& label = Engine::RectTransform::Create("Label", &object);
    label.Stretch();
    auto& text = label.GetGameObject().AddComponent<Engine::Text>();
    LocalizeService::UILocalization::Add(text, LocalizeService::TextKeys::NewItem);
    text.Font = "Title";
    text.FontSize = 72;
    text.Wrap = false;
    text.SetColor(StarGold);
    text.TextOutline.enabled = true;
    text.TextOutline.color = Ink;
    text.TextOutline.width = 5;
    text.RaycastTarget = false;
    object.AddComponent<NewItemBurst>();
    return object;
}

Engine::GameObject& Place(const char* name, Engine::GameObject& layer, Engine::Vector2 position) {
    MergeEffects::RegisterTemplates();
    Engine::GameObject& effect = Engine::Templates::Instantiate(name, &layer);
    Engine::RectTransform::Of(effect).ApplyLayout();
    effect.SetAsLastSibling();
    // The position must be set before the component starts, because NewItemBurst remembers its
    // starting height then and rises from it.
    effect.GetTransform().SetPosition(position);
    // Unseen until its component's first frame poses it.
    effect.GetComponent<Engine::CanvasGroup>()->Alpha = 0;
    return effect;
}

} // namespace

void MergeEffects::RegisterTemplates() {
    // Checking first makes repeated calls harmless and keeps a template already registered under
    // that name.
    if (!Engine::Templates::Has(SparkleTemplate)) Engine::Templates::Register(SparkleTemplate, &BuildSparkle);
    if (!Engine::Templates::Has(NewItemTemplate)) Engine::Templates::Register(NewItemTemplate, &BuildNewItem);
}

Engine::GameObject& MergeEffects::PlaySparkle(Engine::GameObject& layer, Engine::Vector2 position, float delay, float turn) {
    Engine::GameObject& effect = Place(SparkleTemplate, layer, position);
    auto* sparkle = effect.GetComponent<MergeSparkle>();
    // Setting these after creation is early enough: Start poses the effect as hidden whatever the
    // delay, and Update reads both values afresh.
    sparkle->Delay = delay;
    sparkle->Turn = turn;
    return effect;
}

Engine::GameObject& MergeEffects::PlayNewItem(Engine::GameObject& layer, Engine::Vector2 position, float delay) {
    // Smaller y is higher on the screen here, so a cell at y 300 gets its "New!" at 230.
    Engine::GameObject& effect = Place(NewItemTemplate, layer, {position.x, position.y - NewItemLift});
    effect.GetComponent<NewItemBurst>()->Delay = delay;
    return effect;
}

} // namespace Core
