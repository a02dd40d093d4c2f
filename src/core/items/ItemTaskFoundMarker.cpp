/*
 * Compares the board's items with what the active orders ask for and switches their badges to
 * match. Each update works from scratch, so it can be repeated after any change to the board or
 * orders.
 */
#include "core/items/ItemTaskFoundMarker.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "data/progress/AllTasksProgress.h"
#include "engine/scene/GameObject.h"

namespace Core {

ItemTaskFoundMarker& ItemTaskFoundMarker::Of(Engine::GameObject& object) {
    if (auto* marker = object.GetComponent<ItemTaskFoundMarker>()) return *marker;
    return object.AddComponent<ItemTaskFoundMarker>();
}

void ItemTaskFoundMarker::UpdateFoundItemsAtTasks(Board& board, const Data::AllTasksProgress& tasks) {
    // Amounts are ignored and duplicates do no harm: if an order wants two of an item and three
    // lie on the board, all three are marked.
    std::vector<ItemData> wanted;
    for (const auto* order : tasks.MultipleItemsTaskProgressesActive())
        for (const auto& amount : order->ItemAmounts()) wanted.push_back(amount.ItemData());
    for (Item* item : board.Items()) {
        const ItemData& data = item->ItemData();
        bool asked = false;
        if (data.ItemType() == ItemType::Standard && !data.IsLocked() && !item->InBackpack())
            for (const ItemData& want : wanted) asked = asked || want.IsSame(data);
        // Runs for unwanted items too, which clears a badge left from an earlier update.
        Of(item->GetGameObject()).SetIsCollected(asked);
    }
}

Engine::GameObject* ItemTaskFoundMarker::Marker() const { return GetGameObject().Find(MarkerName); }

void ItemTaskFoundMarker::SetIsCollected(bool isCollected) {
    // The state is stored before the child is looked up, so IsCollected answers correctly even
    // without a badge.
    _isCollected = isCollected;
    Engine::GameObject* marker = Marker();
    if (!marker) return;
    // The badge's own routines (its pop) end before it changes.
    for (auto& component : marker->Components()) component->StopAllRoutines();
    marker->SetActive(isCollected);
}

} // namespace Core
