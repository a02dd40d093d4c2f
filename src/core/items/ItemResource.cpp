/*
 * Turns taps on a resource item into a selection first and a payment second. Start connects the
 * button to OnClick, which either selects the item or hands over to GiveReward. That method pays,
 * starts the flight and destroys the item last, so the item must not be used after it returns.
 */
#include "core/items/ItemResource.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "core/movement/ItemSelection.h"
#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "infrastructure/registry/GameContext.h"
#include "services/rewards/IResourceCollectorFactory.h"
#include "services/rewards/ResourceArrivals.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

#include <memory>
#include <stdexcept>

namespace Core {

ItemResource::ItemResource()
    : _collectors(Infrastructure::GameContext::Current().Services().Require<Services::IResourceCollectorFactory>()),
      _staticData(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>()) {}

void ItemResource::Start() {
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) button->Clicked.Add([this] { OnClick(); }, Life());
}

void ItemResource::OnClick() {
    auto* selection = GetGameObject().GetComponent<ItemSelection>();
    auto* item = GetGameObject().GetComponent<Item>();
    if (!selection || !item) return;
    // A locked resource item has no row to pay from: tapping it only selects it.
    if (!selection->IsSelected() || item->ItemData().IsLocked()) {
        selection->SetAsSelected();
        return;
    }
    GiveReward();
}

void ItemResource::GiveReward() {
    // Expects an Item on the same object; OnClick has checked this before calling, and a direct
    // caller has to ensure it.
    Item& item = *GetGameObject().GetComponent<Item>();
    auto name = ItemDataExtension::CategoryName(item.ItemData());
    // Thrown before the collector is created, so a wrong item pays nothing and stays on the board.
    if (!name) throw std::invalid_argument("Item is not resource");

    auto collector = _collectors.Create(*name);
    int value = _staticData.ItemConfigsDB().GetConfig(item.ItemData()).Value();
    Engine::GameObject* parent = GetGameObject().Parent();
    // Its counter shows the amount when the icon lands; held before it is paid.
    auto landing = std::make_shared<std::shared_ptr<void>>(
        parent ? Infrastructure::GameContext::Current().State<Services::ResourceArrivals>().HoldBack(*name, value) : nullptr);
    // The payment does not wait for the animation. Without a parent there is no hold and no
    // flight, yet the value is still paid.
    collector->GiveReward(value);
    if (parent) collector->CreateEffectAndFly(GetTransform().Position(), *parent, [landing] { landing->reset(); });
    // Kept last because the flight above starts from this item's position.
    item.DestroyAndDeleteFromBoard();
}

} // namespace Core
