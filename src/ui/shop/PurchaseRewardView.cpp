/*
 * Shows what a store product pays as a row of icon and amount pairs. Build creates all three
 * entries up front and a layout group places them; Setup then hides them and turns on those that
 * the product's rewards name. Setup can therefore run again on the same view for another product.
 */
#include "ui/shop/PurchaseRewardView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/staticdata/tables/CategoriesNames.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Widgets.h"

namespace Shop {

using UI::Palette;
using UI::Widgets;

// The order of the BuildEntry calls is the order in the row: crystals, energy, bullets. With icons
// of 56, an entry is 123.2 wide and the gap 22.4, so three entries take 414.4.
PurchaseRewardView& PurchaseRewardView::Build(Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size,
                                              float iconSize, bool centred) {
    Engine::RectTransform& row = Widgets::Box("PurchaseRewardView", parent, topLeft, size);
    auto& layout = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.Spacing = iconSize * 0.4f;
    layout.ChildAlignment = centred ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::MiddleLeft;
    auto& view = row.GetGameObject().AddComponent<PurchaseRewardView>();
    view._crystalsValue = BuildEntry(row.GetGameObject(), "Crystals", "UI/Icons/crystals", iconSize);
    view._energyValue = BuildEntry(row.GetGameObject(), "Energy", "UI/Icons/energy", iconSize);
    view._bulletsValue = BuildEntry(row.GetGameObject(), "Bullets", "UI/Icons/ammunition", iconSize);
    return view;
}

// The width is 2.2 icons: one for the icon and 1.2 for the amount. For an icon of 56 that leaves
// 67.2 for the text. The returned pointers refer to objects owned by the scene, not by the Entry.
PurchaseRewardView::Entry PurchaseRewardView::BuildEntry(Engine::GameObject& row, const std::string& name,
                                                         const std::string& icon, float iconSize) {
    float width = iconSize * 2.2f;
    Engine::RectTransform& entry = Widgets::Box(name, row, {0, 0}, {width, iconSize});
    Widgets::AddImage(Widgets::Box("Icon", entry.GetGameObject(), {0, 0}, {iconSize, iconSize}).GetGameObject(), icon)
        .PreserveAspect = true;
    auto& value = Widgets::AddText(
        Widgets::Box("Value", entry.GetGameObject(), {iconSize, 0}, {width - iconSize, iconSize}).GetGameObject(), "", "Title",
        iconSize * 0.62f, Palette::TextDark);
    value.Alignment = Engine::TextAnchor::MiddleLeft;
    value.Wrap = false;
    value.MinFontSize = 34;
    return {&entry.GetGameObject(), &value};
}

void PurchaseRewardView::Setup(const Services::PurchaseDatabase& products, const std::string& id) {
    _id = id;
    // Hiding everything first clears what an earlier product showed. Build must have run, as the
    // entries' pointers are null before it.
    for (Entry* entry : {&_crystalsValue, &_bulletsValue, &_energyValue}) entry->Root->SetActive(false);
    for (const auto& reward : products.GetProduct(id).Rewards()) {
        Entry* entry = nullptr;
        if (reward.ID() == Services::CategoriesNames::Crystals) entry = &_crystalsValue;
        if (reward.ID() == Services::CategoriesNames::Ammunition) entry = &_bulletsValue;
        if (reward.ID() == Services::CategoriesNames::Energy) entry = &_energyValue;
        // A reward that is none of these three resources has no entry here and is passed over.
        if (!entry) continue;
        entry->Root->SetActive(true);
        // The amount is set, not added up: if a product listed the same resource twice, the later
        // value would show.
        entry->Value->SetText("+" + std::to_string(reward.Value()));
    }
}

} // namespace Shop
