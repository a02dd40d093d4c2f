/*
 * Waits until an order can be claimed, then locks the board, frames the order and puts the hand on
 * its button. The attempt is repeated on start, on board changes and on each frame, and does
 * nothing until a view with an active button is found. A completed task ends the step, which
 * unlocks the items, reports the step and hands control back to the tutorial.
 */
#include "ui/tutorials/TutorialFirstOrder.h"

#include "core/board/Board.h"
#include "core/items/Item.h"
#include "core/tasks/TasksController.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/TutorialTexts.h"
#include "ui/widgets/Widgets.h"

namespace UI {

namespace {
constexpr float MaskBorder = 12;
}

void TutorialFirstOrder::OnConstructed() {
    _claimed = Core::TasksController::TaskCompleted().Subscribe([this](const Services::TaskConfig*) { Done(); });
    _boardChanged = _board->ItemsAppearedOrDeleted.Subscribe([this] { TryPoint(); });
    TryPoint();
}

void TutorialFirstOrder::TryPoint() {
    // Three callers reach this point, so the flag keeps the frame, bubble and hand from being made
    // twice.
    if (_pointing) return;
    Core::TaskViewContainer* view = _hardTutorial->Tasks().FirstViewReadyToComplete();
    Engine::Button* button = view ? view->CompleteButton() : nullptr;
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return;
    _pointing = true;
    for (Core::Item* item : _board->Items())
        if (!item->LeavingBoard()) LockItem(*item, true);
    _hardTutorial->Tasks().SetScrollLeftAndTaskFirst(*view);
    // Scrolling and reordering move the order's view, so the layout is applied before its
    // rectangle is read for the frame.
    Engine::RectTransform::ApplyLayoutRecursive(_hardTutorial->Tasks().GetGameObject());
    // A frame around the order, drawn over the strip.
    Engine::Rect around = Engine::RectTransform::Of(view->GetGameObject()).WorldRect();
    Engine::RectTransform& mask = Engine::RectTransform::Create("MaskTask", &GetGameObject());
    // The frame sticks out by the border on each side: an order of 300 by 200 gets a frame of 324
    // by 224, shifted by 12 on both axes.
    mask.Place({0, 0}, {0, 0}, {around.width + 2 * MaskBorder, around.height + 2 * MaskBorder}, {0, 0});
    mask.GetTransform().SetPosition({around.x - MaskBorder, around.y - MaskBorder});
    Engine::Image& frame = Widgets::AddImage(mask.GetGameObject(), "UI/selection_frame", Engine::Color::Hex(0xFFD54A));
    frame.RaycastTarget = false;
    Bubble(TutorialTexts::Order, "billy");
    _hardTutorial->CreateHandAt(HandTutorialFactory::CentreOf(button->GetGameObject()), GetGameObject(), button->GetGameObject());
}

void TutorialFirstOrder::Done() {
    // Both subscriptions go first, so nothing raised below can enter this step again.
    _claimed = {};
    _boardChanged = {};
    AllItemsToNormalState();
    _gameEventsRaiser.RaiseTutorialStepCompleted(Services::TutorialStep::Order);
    _hardTutorial->CompleteCurrentStepTutorial();
}

void TutorialFirstOrder::OnDestroy() {
    _claimed = {};
    _boardChanged = {};
}

} // namespace UI
