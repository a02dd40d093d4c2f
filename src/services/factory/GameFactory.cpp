/*
 * Builds a board item by instantiating its template under the board's object and wiring the
 * components found on it. Both CreateItem overloads end in Build; plain item data is first wrapped
 * in a facade, so there is one construction path. The result stands at the cell's position and
 * knows its cell, but Build does not enter it into the board's grid.
 */
#include "services/factory/GameFactory.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/generators/Generator.h"
#include "core/generators/GeneratorEnergyPolicy.h"
#include "core/items/Item.h"
#include "core/items/ItemLocker.h"
#include "core/items/ItemTemplates.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemSelection.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/factory/IAssetsProvider.h"

#include <stdexcept>

namespace Services {

// Registers the item templates up front, before Build can instantiate one by name.
GameFactory::GameFactory(IAssetsProvider& assets, IResourcesStorageService& resources) : _assets(assets), _resources(resources) {
    Core::ItemTemplates::RegisterAll();
}

Core::Item& GameFactory::CreateItem(const Core::ItemData& data, Core::Cell& cell, Core::Board& board) {
    return Build(Core::FacadeItemData(data), cell, board);
}

Core::Item& GameFactory::CreateItem(const Core::FacadeItemData& facade, Core::Cell& cell, Core::Board& board) {
    return Build(facade, cell, board);
}

Core::Item& GameFactory::Build(const Core::FacadeItemData& facade, Core::Cell& cell, Core::Board& board) {
    const Core::ItemData& data = facade.ItemData();
    Engine::GameObject& object = Engine::Templates::Instantiate(_assets.ItemPrefab(data), &board.GetGameObject());
    // Lay out first so that the rectangle keeps the position given to the transform.
    Engine::RectTransform::Of(object).ApplyLayout();
    object.GetTransform().SetPosition(cell.GetTransform().Position());

    auto* item = object.GetComponent<Core::Item>();
    // Every template named by ItemPrefab must carry an Item; the selection and generator
    // components below are optional and are skipped when absent.
    if (!item) throw std::logic_error("Item template without Item");
    item->Construct(board, data, &cell, _assets.ItemSprite(data));
    item->ItemDrag().Construct(board.Movement());
    Core::ItemLocker::Of(object).SetIsLocked(data.IsLocked());
    if (auto* selection = object.GetComponent<Core::ItemSelection>())
        selection->Construct(board.SelectionController(), board, board.Movement());
    if (auto* generator = object.GetComponent<Core::Generator>()) {
        // The saved progress is read only when the facade says it holds one. A generator created
        // from plain item data starts with a default GeneratorProgress instead.
        Core::GeneratorProgress progress = facade.IsGenerator() ? facade.GeneratorProgress() : Core::GeneratorProgress();
        generator->Construct(board, progress, std::make_unique<Core::GeneratorEnergyPolicy>(_resources));
        // Tapped without energy: the start-up lets the energy window answer.
        generator->EnergyOut.Add(
            [this] {
                // The handler is looked up when the event fires, so it may be assigned after the
                // item was built; the check is needed because calling an empty std::function
                // throws. The lambda captures the factory, which must therefore outlive the
                // generators that can still raise EnergyOut.
                if (OnGeneratorEnergyOut) OnGeneratorEnergyOut();
            },
            generator->Life());
    }
    return *item;
}

} // namespace Services
