/*
 * Runs two phases on one screen: tapping a generator until two fixed cells are filled, then
 * merging what stands in them. Board changes drive it, and each one in the first phase recomputes
 * the locks from scratch. Once the cells are filled, the subscription is swapped for one that ends
 * the step at the next change. If an order is already claimable at the start, or no usable
 * generator is left, the step completes without a merge.
 */
#include "ui/tutorials/TutorialGenerator.h"

#include "core/board/Board.h"
#include "core/generators/Generator.h"
#include "core/items/Item.h"
#include "core/movement/ItemDrag.h"
#include "core/movement/ItemSelection.h"
#include "core/tasks/TasksController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/UILocalization.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/staticdata/checks/TutorialBoard.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/TutorialTexts.h"

namespace UI {

void TutorialGenerator::OnConstructed() {
    _coordsMerge = {Services::TutorialBoard::MergeFrom, Services::TutorialBoard::MergeTo};
    Engine::RectTransform& bubble = Bubble(TutorialTexts::TapGenerator);
    _dialogText = bubble.GetGameObject().Find("Text")->GetComponent<Engine::Text>();
    // Reached another way (a merge cell taken, the order already made): nothing to teach.
    if (_hardTutorial->Tasks().AnyCollectedAndCanBeClaimed()) {
        _hardTutorial->CompleteCurrentStepTutorial();
        return;
    }
    _boardChanged = _board->ItemsAppearedOrDeleted.Subscribe([this] { UpdateState(); });
    UpdateState();
}

// An item on its way off the board counts as absent, so a cell it still occupies is not taken as
// filled.
bool TutorialGenerator::MergeCellsFilled() const {
    Core::Item* first = _board->ItemAt(_coordsMerge[0]);
    Core::Item* second = _board->ItemAt(_coordsMerge[1]);
    return first && second && !first->LeavingBoard() && !second->LeavingBoard();
}

void TutorialGenerator::UpdateState() {
    if (!MergeCellsFilled()) {
        bool anyGenerator = false;
        for (Core::Item* item : _board->Items()) {
            if (item->LeavingBoard()) continue;
            Core::Generator* generator = item->GetGameObject().GetComponent<Core::Generator>();
            // A usable generator is neither locked nor out of items; everything else on the board
            // gets locked, including empty generators.
            if (generator && !item->ItemData().IsLocked() && !generator->IsOutOfItems()) {
                anyGenerator = true;
                LockItem(*item, false);
                // Unlocked for taps but not for dragging, so the player cannot move it out of
                // place under the hand.
                item->ItemDrag().SetEnabled(false);
                if (auto* selection = item->GetGameObject().GetComponent<Core::ItemSelection>()) selection->SetIsSelected(true);
                // This loop runs again on each board change, and several generators may qualify;
                // the hand is created once, on the first.
                if (!_handOnGenerator) {
                    _handOnGenerator = true;
                    _hardTutorial->CreateHandAt(HandTutorialFactory::CentreOf(item->GetGameObject()), GetGameObject(),
                                                item->GetGameObject());
                }
            } else {
                LockItem(*item, true);
            }
        }
        _isGeneratorShowing = true;
        // No generator left to tap: never leave the board locked.
        if (!anyGenerator) {
            AllItemsToNormalState();
            _hardTutorial->CompleteCurrentStepTutorial();
        }
        return;
    }
    // Reported only if the generator phase was really shown. With both cells filled from the
    // start, the step goes straight to the merge and raises no generator event.
    if (_isGeneratorShowing) _gameEventsRaiser.RaiseTutorialStepCompleted(Services::TutorialStep::Generator);
    _isGeneratorShowing = false;
    if (_dialogText) LocalizeService::UILocalization::Set(*_dialogText, TutorialTexts::MergeKey);
    ShowMerge(_coordsMerge[0], _coordsMerge[1]);
    _showingMerge = true;
    // Assigning over the old connection drops it, so later changes no longer reach UpdateState.
    _boardChanged = _board->ItemsAppearedOrDeleted.Subscribe([this] { OnBoardChangedWhileMerging(); });
}

void TutorialGenerator::OnBoardChangedWhileMerging() {
    // The next change is the merge, or a state reached another way: either ends the step.
    Engine::Log::Info("OnMerge");
    _boardChanged = {};
    AllItemsToNormalState();
    _gameEventsRaiser.RaiseTutorialStepCompleted(Services::TutorialStep::Merge);
    _hardTutorial->CompleteCurrentStepTutorial();
}

void TutorialGenerator::OnDestroy() { _boardChanged = {}; }

} // namespace UI
