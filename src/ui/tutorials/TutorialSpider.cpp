/*
 * Teaches one merge between two fixed cells after a pause. If the pair is not there at the start,
 * the step completes at once without reporting success. Otherwise touches are locked and the
 * screen is hidden by a zero scale until the routine wakes, unlocks, and shows the bubble and the
 * merge. The first board change after that setup ends the step as merged.
 */
#include "ui/tutorials/TutorialSpider.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/registry/GameContext.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/staticdata/checks/TutorialBoard.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/TutorialTexts.h"
#include "ui_management/ITouchLocker.h"

namespace UI {

TutorialSpider::TutorialSpider()
    : _touchLocker(Infrastructure::GameContext::Current().Services().Require<TovaneUIManagement::ITouchLocker>()) {}

void TutorialSpider::OnConstructed() {
    _coordsMerge = {Services::TutorialBoard::WebFree, Services::TutorialBoard::WebLocked};
    // The web was freed some other way: nothing left to teach, and the board stays free.
    if (!WebPairStands()) {
        Done(false);
        return;
    }
    _boardChanged = _board->ItemsAppearedOrDeleted.Subscribe([this] { Done(true); });
    _touchLocker.Lock();
    GetTransform().SetLocalScale({0, 0});
    StartRoutine(ShowLater());
}

bool TutorialSpider::WebPairStands() const {
    Core::Item* free = _board->ItemAt(_coordsMerge[0]);
    Core::Item* webbed = _board->ItemAt(_coordsMerge[1]);
    // Both cells must hold the same item, unlocked in the first and locked in the second; an empty
    // cell fails the test.
    return free && webbed && !free->ItemData().IsLocked() && webbed->ItemData().IsLocked() &&
           free->ItemData().IsSame(webbed->ItemData());
}

Engine::Routine TutorialSpider::ShowLater() {
    co_await Engine::WaitForSeconds{Pause};
    _touchLocker.Unlock();
    // The scale is restored before the bubble and the merge are built, as they would otherwise
    // stay invisible.
    GetTransform().SetLocalScale({1, 1});
    Bubble(TutorialTexts::Web);
    ShowMerge(_coordsMerge[0], _coordsMerge[1]);
}

void TutorialSpider::Done(bool merged) {
    // Completes the step once only; a repeated call must not advance the tutorial a second time.
    if (_done) return;
    _done = true;
    _boardChanged = {};
    AllItemsToNormalState();
    if (merged) _gameEventsRaiser.RaiseTutorialStepCompleted(Services::TutorialStep::Web);
    _hardTutorial->CompleteCurrentStepTutorial();
}

void TutorialSpider::OnDestroy() {
    _boardChanged = {};
    // Closed during the pause: the touch lock must not outlive the step.
    if (!_done && _touchLocker.IsLocked()) _touchLocker.Unlock();
}

} // namespace UI
