/*
 * Guides a chain of merges, one part number at a time, by searching the board again after each
 * merge. Each created higher item raises the number, and the search then either shows the next
 * pair or ends the guide. Ending removes the hand and this screen and stops the whole tutorial.
 */
#include "ui/tutorials/TutorialDetails.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/merge/Merger.h"
#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "services/staticdata/tables/CategoriesNames.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/TutorialTexts.h"

namespace UI {

void TutorialDetails::OnConstructed() {
    Bubble(TutorialTexts::Details);
    _merged = _board->Merger().CreatedIncreasedItem.Subscribe([this] {
        ++_currentUnlockedDetailNumber;
        ShowNextMerge();
    });
    ShowNextMerge();
}

void TutorialDetails::ShowNextMerge() {
    Core::ItemData detail(Core::ItemType::GeneratorDetail,
                          Core::ItemDataExtension::CategoryNumber(Services::CategoriesNames::Cloth), _currentUnlockedDetailNumber,
                          false);
    // The first match of each kind wins; extra copies are ignored. Starting at 1, a merge moves
    // the search on to parts numbered 2.
    Core::Item* free = nullptr;
    Core::Item* webbed = nullptr;
    for (Core::Item* item : _board->Items()) {
        if (item->LeavingBoard() || !item->ItemData().IsSame(detail)) continue;
        if (!item->ItemData().IsLocked() && !free) free = item;
        if (item->ItemData().IsLocked() && !webbed) webbed = item;
    }
    if (!free || !webbed || !free->Cell() || !webbed->Cell()) {
        _merged = {};
        AllItemsToNormalState();
        HandTutorialFactory::Current().DestroyHand();
        // Copied out first, since the tutorial is still needed after this object has been handed
        // to Destroy.
        HardTutorial* tutorial = _hardTutorial;
        Engine::GameObject::Destroy(&GetGameObject());
        tutorial->StopTutorial();
        return;
    }
    ShowMerge(free->Cell()->Coord, webbed->Cell()->Coord);
}

void TutorialDetails::OnDestroy() { _merged = {}; }

} // namespace UI
