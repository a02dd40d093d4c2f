/*
 * Gives the tutorial steps their shared tools: locking items, guiding a single merge and showing a
 * speech bubble. Construct stores the tutorial and the board before it calls OnConstructed, so a
 * step's own work can begin there. ShowMerge narrows the board down to one drag, and
 * AllItemsToNormalState lifts that restriction again.
 */
#include "ui/tutorials/HardTutorialScreen.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemSelection.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/SpeechBubble.h"

namespace UI {

HardTutorialScreen::HardTutorialScreen()
    : _gameEventsRaiser(Infrastructure::GameContext::Current().Services().Require<Services::IGameEventsRaiser>()) {}

void HardTutorialScreen::Construct(HardTutorial& hardTutorial, Core::Board& board) {
    _hardTutorial = &hardTutorial;
    _board = &board;
    OnConstructed();
}

void HardTutorialScreen::LockItem(Core::Item& item, bool locked) {
    // Touch, button, selection and drag are switched together so that they agree; an item may lack
    // the button or the selection.
    item.LockTouch(locked);
    if (auto* button = item.GetGameObject().GetComponent<Engine::Button>()) button->SetInteractable(!locked);
    if (auto* selection = item.GetGameObject().GetComponent<Core::ItemSelection>()) selection->SetEnabled(!locked);
    item.ItemDrag().SetEnabled(!locked);
}

void HardTutorialScreen::AllItemsToNormalState() {
    if (!_board) return;
    for (Core::Item* item : _board->Items()) {
        if (item->LeavingBoard()) continue;
        LockItem(*item, false);
        // Unlocking alone is not enough: the item steered by ShowMerge would still be bound to its
        // one target cell.
        item->ItemDrag().ClearSingleTargetCellCoord();
    }
}

void HardTutorialScreen::ShowMerge(Core::Vector2Int from, Core::Vector2Int to) {
    Core::Item* dragged = _board->ItemAt(from);
    for (Core::Item* item : _board->Items()) {
        if (item->LeavingBoard()) continue;
        // Locks all but the dragged item. If no item stands in the starting cell, every item
        // handled here is locked.
        LockItem(*item, item != dragged);
        // Must follow LockItem, which has just enabled the dragged item's button: that item may be
        // dragged but not tapped.
        if (auto* button = item->GetGameObject().GetComponent<Engine::Button>()) button->SetInteractable(false);
    }
    if (dragged) dragged->ItemDrag().SetSingleTargetCellCoord(to);
    Core::Cell* fromCell = _board->CellAt(from);
    Core::Cell* toCell = _board->CellAt(to);
    // Without both cells there is no path to show, so no hand appears, but the locks set above
    // remain.
    if (!fromCell || !toCell) return;
    HandTutorialFactory::Current().CreateHandAtAndMoveTo(fromCell->GetTransform().Position(), toCell->GetTransform().Position(),
                                                         GetGameObject(), from, to);
}

Engine::RectTransform& HardTutorialScreen::Bubble(const std::string& text, const std::string& portrait) {
    Engine::RectTransform& bubble =
        SpeechBubble::Build("TutorialBubble", GetGameObject(), {BubbleLeft, BubbleTop}, BubbleWidth, text, portrait);
    AppearingTransformExtensions::PlayAppearing(bubble.GetTransform(), 0);
    return bubble;
}

} // namespace UI
