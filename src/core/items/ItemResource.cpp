#include "core/items/ItemResource.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "data/items/ItemDataExtension.h"
#include "core/movement/ItemSelection.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "infrastructure/registry/AllServices.h"
#include "services/levelup/ILevelUpService.h"
#include "services/resources/IResourcesStorageService.h"
#include "services/rewards/ResourceCollectorFactory.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/ItemConfig.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

#include <stdexcept>

namespace Core {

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
    auto& registry = Infrastructure::AllServices::Container();
    auto* resources = registry.Single<Services::IResourcesStorageService>();
    auto* levelUp = registry.Single<Services::ILevelUpService>();
    auto* staticData = registry.Single<Services::IStaticDataProvider>();
    if (!resources || !levelUp || !staticData) throw std::logic_error("ItemResource needs the balances, level-up and tables");
    Item& item = *GetGameObject().GetComponent<Item>();
    auto name = ItemDataExtension::CategoryName(item.ItemData());
    if (!name) throw std::invalid_argument("Item is not resource");

    Services::ResourceCollectorFactory factory(*resources, *levelUp);
    auto collector = factory.Create(*name);
    collector->GiveReward(staticData->ItemConfigsDB().GetConfig(item.ItemData()).Value());
    if (Engine::GameObject* parent = GetGameObject().Parent())
        collector->CreateEffectAndFly(GetTransform().Position(), *parent);
    item.DestroyAndDeleteFromBoard();
}

} // namespace Core
