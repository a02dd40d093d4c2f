/*
 * Keeps the order progress, the strip of order cards and the board in step, and pays out claims.
 * Construct supplies the scene parts, then OnLevelStart replaces the shared progress, builds the
 * cards and subscribes to the board, whose changes run through OnChange. A claim passes from
 * OnTaskComplete through PlanClaim, the record changes and PayReward; routines then play the
 * reward flight and the card's removal. A claimed card leaves _taskViews at once but stays in
 * _deletingCompletedTask until it is destroyed, and sorts asked for by OnChange wait for that list
 * to empty.
 */
#include "core/tasks/TasksController.h"

#include "core/board/Board.h"
#include "core/board/Cell.h"
#include "core/items/Item.h"
#include "core/items/ItemTaskFoundMarker.h"
#include "core/tasks/AllTasksProgressFactory.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/AllTasksProgress.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/IAudioService.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "services/itemsstorage/IItemsStorageService.h"
#include "services/progress/IPersistantProgressService.h"
#include "services/rewards/IResourceCollectProcessor.h"
#include "services/rewards/IResourceCollectorFactory.h"
#include "services/rewards/ResourceArrivals.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/TasksDB.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace Core {

// The event lives in the context's state, so a listener's subscription does not depend on which
// controller raises it.
Engine::Event<const Services::TaskConfig*>& TasksController::TaskCompleted() {
    return Infrastructure::GameContext::Current().State<RunEvents>().TaskCompleted;
}

TasksController::TasksController() : TasksController(Infrastructure::GameContext::Current()) {}

// Every service is required here and kept by reference, so all must be registered before a
// controller is built and must outlive it.
TasksController::TasksController(Infrastructure::GameContext& context)
    : _progress(context.Services().Require<Services::IPersistantProgressService>()),
      _staticData(context.Services().Require<Services::IStaticDataProvider>()),
      _collectors(context.Services().Require<Services::IResourceCollectorFactory>()),
      _events(context.Services().Require<Services::IGameEventsRaiser>()),
      _itemsStorage(context.Services().Require<Services::IItemsStorageService>()),
      _audio(context.Services().Require<Services::IAudioService>()), _arrivals(context.State<Services::ResourceArrivals>()),
      _tasksProgressFactory(context.State<AllTasksProgressFactory>()), _taskCompleted(context.State<RunEvents>().TaskCompleted) {}

// Must run before OnLevelStart, which throws without a board. The alert and the scroll may be
// null; the container and the prefab name are needed to create cards.
void TasksController::Construct(Board& board, Engine::GameObject& parentTasks, Engine::GameObject* alert,
                                Engine::ScrollRect* scroll, std::string taskViewContainerPrefab) {
    _board = &board;
    _parentTasks = &parentTasks;
    _alert = alert;
    _scroll = scroll;
    _taskViewContainerPrefab = std::move(taskViewContainerPrefab);
}

void TasksController::OnLevelStart(int level) {
    if (!_board) throw std::logic_error("TasksController is not constructed");
    // Disconnected first, so that a board change cannot reach OnChange while the cards and the
    // progress are being replaced.
    StopListening();
    _startedLevel = level;
    for (TaskViewContainer* view : _taskViews) Engine::GameObject::Destroy(&view->GetGameObject());
    _taskViews.clear();
    _levelTaskConditions = _staticData.TasksDB().GetLevelTasks(level);
    // The factory takes the level from the saved record, not from this method's argument, so the
    // record must already stand at the level being started.
    _tasksProgressFactory.UpdateAndGetNew(_progress, _staticData);
    _allTasksProgress = _tasksProgressFactory.Shared();
    // Resumed counts are stale, so they are recounted before the cards take their first state from
    // them.
    UpdateProgressFromBoardState();
    // Removals begun in the previous level no longer hold back sorting. Their routines find their
    // card through a Ref and erase nothing if their entry is gone.
    _deletingCompletedTask.clear();
    CreateViews();
    for (TaskViewContainer* view : _taskViews)
        if (!view->ItemsTaskProgress()->Completed()) view->SetStateFromProgress();
    RefreshFoundMarkers();
    // A level whose orders are all complete reports it at once and never subscribes to the board.
    if (_allTasksProgress->AllCompleted()) {
        AllCompleted.Invoke();
        return;
    }
    _boardChanges = _board->ItemsAppearedOrDeleted.Subscribe([this] { OnChange(); });
}

void TasksController::UpdateProgressFromBoardState() {
    _allTasksProgress->Update(_board->UnlockedItemsMap());
    if (_alert) _alert->SetActive(_allTasksProgress->AnyCollectedAndCanBeCompleted());
}

void TasksController::RefreshFoundMarkers() { ItemTaskFoundMarker::UpdateFoundItemsAtTasks(*_board, *_allTasksProgress); }

void TasksController::CreateViews() {
    for (Data::MultipleItemsTaskProgress* order : _allTasksProgress->MultipleItemsTaskProgressesSorted()) {
        // Completed orders get no card, so FindView returns null for them.
        if (order->Completed()) continue;
        Engine::GameObject& object = Engine::Templates::Instantiate(_taskViewContainerPrefab, _parentTasks);
        auto* view = object.GetComponent<TaskViewContainer>();
        if (!view) throw std::logic_error("no TaskViewContainer in " + _taskViewContainerPrefab);
        view->Setup(*order, this, GetConfigById(*order));
        _taskViews.push_back(view);
    }
    Engine::RectTransform::ApplyLayoutRecursive(*_parentTasks);
}

// The counts come first, since the markers, the cards and the sorted order all read them.
void TasksController::OnChange() {
    UpdateProgressFromBoardState();
    RefreshFoundMarkers();
    for (TaskViewContainer* view : _taskViews)
        if (!view->ItemsTaskProgress()->Completed()) view->UpdateState();
    if (_allTasksProgress->AllCompleted()) return;
    // A sort now would shift the strip under a card that is still leaving, so it waits. Several
    // changes may each start a waiting routine; repeating the sort gives the same order.
    if (_deletingCompletedTask.empty())
        SortViews();
    else
        StartRoutine(SortWhenNothingIsDeleted());
}

Engine::Routine TasksController::SortWhenNothingIsDeleted() {
    co_await Engine::WaitUntil{[this] { return _deletingCompletedTask.empty(); }};
    SortViews();
}

// Sends each open card to the end in turn, which leaves them in sorted order behind any child that
// was not moved. With children C, X, A, B and the order A, B, C, the result is X, A, B, C. A
// claimed card is such an X, as FindView no longer finds it.
void TasksController::SortViews() {
    for (Data::MultipleItemsTaskProgress* order : _allTasksProgress->MultipleItemsTaskProgressesSorted())
        if (TaskViewContainer* view = FindView(*order)) view->GetGameObject().SetAsLastSibling();
}

bool TasksController::BoardHoldsItemsOf(const Data::MultipleItemsTaskProgress& progress) const {
    // Two requirements of one identity both leave the board, so their amounts add up.
    std::unordered_map<ItemData, int> wanted;
    // Requirements of 1 and 2 of the same item ask for 3 together, so a board holding 2 fails
    // although each requirement alone would pass.
    for (const ItemAmount& amount : progress.ItemAmounts()) wanted[amount.ItemData()] += amount.Amount();
    std::unordered_map<ItemData, int> onBoard = _board->UnlockedItemsMap();
    for (const auto& [item, amount] : wanted) {
        auto found = onBoard.find(item);
        if ((found == onBoard.end() ? 0 : found->second) < amount) return false;
    }
    return true;
}

// The progress must be the object inside the shared progress, not a copy: completing it has to
// show in what is saved, and its card is found by address.
bool TasksController::OnTaskComplete(Data::MultipleItemsTaskProgress& progress,
                                     const std::optional<Services::TaskConfig>& config) {
    // A second press, or a claim from the window after the first, pays nothing.
    if (!_allTasksProgress || progress.Completed()) return false;
    if (!BoardHoldsItemsOf(progress)) {
        // The counts were stale: the order stays open and the views follow the board.
        OnChange();
        return false;
    }

    // All or nothing: what can fail is worked out first; from here on only records change.
    ClaimPlan plan = PlanClaim(progress, config);
    // Listed before the items leave, so that a board change raised by their deletion postpones its
    // sort.
    if (plan.View) _deletingCompletedTask.push_back(plan.View);
    // Set before the copy into the saved record, which must carry the flag, and before the
    // deletion, so that OnChange skips this card instead of counting it back down.
    progress.Complete();
    // Written with the board's save below.
    _progress.GetProgress<Data::GameStateProgress>().Tasks = *_allTasksProgress;
    _board->FindAndDeleteOnTaskComplete(progress.ItemAmounts());
    _events.RaiseTaskCompleted(plan.Row);
    PayReward(plan);

    if (plan.View) {
        // Out of the list before the routine starts: from here on sorting and lookups pass over
        // the card, and only the routine destroys it.
        _taskViews.erase(std::remove(_taskViews.begin(), _taskViews.end(), plan.View), _taskViews.end());
        StartRoutine(RemoveViewLater(plan.View));
    }
    // The level's own event goes out before the run-wide one, and the board is no longer followed
    // once nothing is left to collect.
    if (_allTasksProgress->AllCompleted()) {
        StopListening();
        AllCompleted.Invoke();
    }
    _taskCompleted.Invoke(plan.Row);
    return true;
}

// Changes no records. Missing delivered items and an unknown reward both throw here, while the
// order is still open.
TasksController::ClaimPlan TasksController::PlanClaim(const Data::MultipleItemsTaskProgress& progress,
                                                      const std::optional<Services::TaskConfig>& config) const {
    ClaimPlan plan;
    plan.View = FindView(progress);
    // Rewards leave from the middle of the card, not from its corner.
    plan.ViewPosition =
        plan.View ? Engine::RectTransform::Of(plan.View->GetGameObject()).WorldRect().Center() : GetTransform().Position();
    // Points into the caller's config, so the plan must not outlive the claim call; the routines
    // are given no part of the row.
    plan.Row = config ? &*config : nullptr;
    // Where the delivered items stand; throws, before any change, when one is missing.
    std::vector<Vector2Int> delivered = _board->FindDelivered(progress.ItemAmounts());
    // An order without a row can still be claimed, but pays nothing.
    if (!plan.Row) return plan;

    if (plan.Row->ExperienceReward() > 0) {
        plan.ExperienceCollector = _collectors.Create("experience");
        plan.Experience = plan.Row->ExperienceReward();
    }
    // The cell is drawn on the board as it will be without the delivered items, before the
    // entry count is looked at: one draw, as it always was.
    Cell* cell = nullptr;
    bool hasCell = _board->RandomEmptyCellWithout(delivered, cell);
    const auto& rewards = plan.Row->RewardItemsList().RewardItems();
    if (!rewards.empty()) {
        // Only the first entry of the reward list is paid.
        const ItemData& reward = rewards.front().ItemData();
        const Services::IStaticDataProvider& tables = _staticData;
        // Generators have their own table, so the lookup follows the item type.
        bool known = reward.ItemType() == ItemType::Generator ? tables.GeneratorsDB().FindGeneratorConfig(reward) != nullptr
                                                              : tables.ItemConfigsDB().FindConfig(reward) != nullptr;
        if (!known) throw std::out_of_range("Item Not found " + ItemDataExtension::ID(reward));
        plan.RewardItem = reward;
        // Left null when the board has no free cell, which sends the reward to the gift box in
        // PayReward.
        if (hasCell) plan.RewardCell = cell;
    }
    return plan;
}

// Hands out the rewards immediately; only their display is left to FlyRewards, so the payment does
// not wait for an animation.
void TasksController::PayReward(ClaimPlan& plan) {
    std::shared_ptr<void> expHeld;
    if (plan.ExperienceCollector) {
        // Paid now; the star counter shows it when the star lands (held first, so the
        // counter never sees it early).
        expHeld = _arrivals.HoldBack("experience", plan.Experience);
        plan.ExperienceCollector->GiveReward(plan.Experience);
    }
    bool expGiven = expHeld != nullptr;
    Engine::Ref<Item> rewardItem;
    if (plan.RewardItem) {
        if (plan.RewardCell) {
            Item& item = _board->CreateItemAndSave(*plan.RewardCell, *plan.RewardItem, Board::ItemCreationReason::Default);
            // The item already has its cell. Its transform alone is moved to the card and scaled
            // to nothing, until FlyRewards shows it.
            item.GetTransform().SetPosition(plan.ViewPosition);
            item.GetTransform().SetLocalScale({0, 0});
            rewardItem = &item;
        } else {
            // No free cell: the reward waits in the gift box instead of being lost.
            const ItemData gift[] = {*plan.RewardItem};
            _itemsStorage.AddItemsToGift(gift);
        }
    }
    if (expGiven || rewardItem) StartRoutine(FlyRewards(std::move(expHeld), rewardItem, plan.ViewPosition));
}

// The parameters are taken by value because the routine goes on after PayReward has returned;
// references to its locals would dangle.
Engine::Routine TasksController::FlyRewards(std::shared_ptr<void> expHeld, Engine::Ref<Item> rewardItem, Engine::Vector2 from) {
    co_await Engine::WaitForSeconds{RewardFlyDelay};
    if (expHeld) {
        auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
        Engine::GameObject& parent = canvas ? canvas->GetGameObject() : GetGameObject();
        // Held until the star lands, or until its flight is cut short with the screen.
        auto landing = std::make_shared<std::shared_ptr<void>>(std::move(expHeld));
        _collectors.Create("experience")->CreateEffectAndFly(from, parent, [landing] { landing->reset(); });
    }
    Item* item = rewardItem.Get();
    // During the delay the item may have been destroyed or taken off its cell, and then there is
    // no place to fly to.
    if (!item || !item->Cell()) co_return;
    Engine::Transform& transform = item->GetTransform();
    transform.SetLocalScale({1, 1});
    // Rising means a smaller y: from a local y of 200 the item goes to 150. This step is in local
    // coordinates, while the flight to the cell uses world ones.
    Engine::Vector2 risen = transform.LocalPosition() - Engine::Vector2{0, RewardRise};
    Engine::Vector2 target = item->Cell()->GetTransform().Position();
    // The audio service outlives the controller, which may be gone when the flight ends.
    Services::IAudioService* audio = &_audio;
    // The flight starts only when the rise ends. Counted from the claim, the item lands after 0.6
    // + 0.33 + 0.58 = 1.51 seconds.
    Engine::Tweens::MoveLocal(transform, risen, RewardRiseDuration)->OnComplete([&transform, target, audio] {
        Engine::Tweens::Move(transform, target, RewardFlyDuration)->OnComplete([audio] {
            audio->PlaySoundOneShot(TovaneSounds::AudioFileName::new_item);
        });
    });
}

Engine::Routine TasksController::RemoveViewLater(Engine::Ref<TaskViewContainer> view) {
    // Kept only for comparing and erasing, never dereferenced, since the card may be gone after a
    // wait. The Ref is asked again after each one.
    TaskViewContainer* entry = view.Get();
    co_await Engine::WaitForSeconds{RemoveViewDelay};
    if (TaskViewContainer* alive = view.Get()) {
        StartSlide(*alive);
        co_await Engine::WaitForSeconds{RemoveViewDuration};
        // A later claim may have started its own slide meanwhile. With claims at 0 and 0.1
        // seconds, the second slide starts at 1.2 and ends the first; at 1.35 the first routine
        // must leave it playing until 1.45.
        if (_slideLeaving == entry) EndSlide();
    }
    if (TaskViewContainer* alive = view.Get()) Engine::GameObject::Destroy(&alive->GetGameObject());
    // Releases the sorts waiting for the removal.
    _deletingCompletedTask.erase(std::remove(_deletingCompletedTask.begin(), _deletingCompletedTask.end(), entry),
                                 _deletingCompletedTask.end());
}

void TasksController::StartSlide(TaskViewContainer& leaving) {
    // Finishes an earlier slide first, so the positions recorded below are settled ones and the
    // layout group is enabled again for measuring.
    EndSlide();
    auto* group = _parentTasks->GetComponent<Engine::LayoutGroup>();
    Engine::GameObject& leavingObject = leaving.GetGameObject();
    std::vector<std::pair<Engine::RectTransform*, Engine::Vector2>> before;
    for (std::size_t i = 0; i < _parentTasks->ChildCount(); ++i) {
        Engine::GameObject* child = _parentTasks->Child(i);
        if (child == &leavingObject || !child->ActiveSelf() || child->PendingDestroy()) continue;
        if (auto* rect = child->GetComponent<Engine::RectTransform>()) before.emplace_back(rect, rect->AnchoredPosition());
    }
    // Where everything ends: without the claimed card and in the sorted order, worked out
    // once, so the cards move a single time.
    auto* element = leavingObject.GetComponent<Engine::LayoutElement>();
    if (!element) element = &leavingObject.AddComponent<Engine::LayoutElement>();
    // Takes the leaving card out of the layout while it stays visible, so the others are placed as
    // if it were gone.
    element->IgnoreLayout = true;
    SortViews();
    Engine::RectTransform::ApplyLayoutRecursive(*_parentTasks);
    // Switched off once the end positions are known; otherwise a layout pass would overwrite the
    // positions the tweens set.
    if (group) group->SetEnabled(false);
    for (auto& [rect, from] : before) {
        Engine::Vector2 to = rect->AnchoredPosition();
        if (to.x == from.x && to.y == from.y) continue;
        // The layout has just put the card at its end position, so it goes back to where it was
        // seen before the tween starts.
        rect->SetAnchoredPosition(from);
        rect->ApplyLayout();
        Engine::Tweens::MoveAnchored(*rect, to, RemoveViewDuration)->SetEase(Engine::Ease::OutCubic);
        _sliding.emplace_back(&rect->GetGameObject());
    }
    // The claimed card shrinks about its middle where it stood.
    auto& rect = Engine::RectTransform::Of(leavingObject);
    Engine::Vector2 at = rect.AnchoredPosition();
    Engine::Vector2 half = rect.Size() * 0.5f;
    Engine::Transform* transform = &leavingObject.GetTransform();
    // Moving by half the lost size keeps the middle still: at x 100 and width 200, scale 0.5 gives
    // x 150 and width 100, both centred on 200. The tween is targeted at the card so that EndSlide
    // can kill it.
    Engine::Tweens::Value(1, 0, RemoveViewDuration, [&rect, transform, at, half](float scale) {
        transform->SetLocalScale({scale, scale});
        rect.SetAnchoredPosition(at + half * (1 - scale));
        rect.ApplyLayout();
    })->SetTarget(leavingObject);
    _sliding.emplace_back(&leavingObject);
    _slideLeaving = &leaving;
}

void TasksController::EndSlide() {
    _slideLeaving = nullptr;
    if (_sliding.empty()) return;
    // The tweens are finished before the group is enabled, so none of them writes a position after
    // the final layout. Cards destroyed in the meantime are skipped.
    for (Engine::Ref<Engine::GameObject>& card : _sliding)
        if (Engine::GameObject* alive = card.Get()) Engine::Tweens::Kill(*alive, true);
    _sliding.clear();
    if (auto* group = _parentTasks->GetComponent<Engine::LayoutGroup>()) group->SetEnabled(true);
    Engine::RectTransform::ApplyLayoutRecursive(*_parentTasks);
}

// Matches by the address of the progress object, so an equal copy finds nothing.
TaskViewContainer* TasksController::FindView(const Data::MultipleItemsTaskProgress& progress) const {
    for (TaskViewContainer* view : _taskViews)
        if (view->ItemsTaskProgress() == &progress) return view;
    return nullptr;
}

std::optional<Services::TaskConfig> TasksController::GetConfigById(const Data::MultipleItemsTaskProgress& progress) const {
    if (!_levelTaskConditions) return std::nullopt;
    return _levelTaskConditions->GetConfigById(progress.TaskId());
}

// Goes by the sorted order of the progress, not by _taskViews. Null before the first level start
// or when no open order is fully collected.
TaskViewContainer* TasksController::FirstViewReadyToComplete() const {
    if (!_allTasksProgress) return nullptr;
    for (Data::MultipleItemsTaskProgress* order : _allTasksProgress->MultipleItemsTaskProgressesSorted())
        if (!order->Completed() && order->AllCollected()) return FindView(*order);
    return nullptr;
}

// The front in creation order: SortViews moves only the scene objects, so this need not be the
// leftmost card.
TaskViewContainer& TasksController::First() const {
    if (_taskViews.empty()) throw std::out_of_range("index");
    return *_taskViews.front();
}

std::vector<Data::MultipleItemsTaskProgress*> TasksController::AllNotClaimedTaskProgresses() const {
    if (!_allTasksProgress) return {};
    return _allTasksProgress->MultipleItemsTaskProgressesActive();
}

bool TasksController::AnyCollectedAndCanBeClaimed() const {
    return _allTasksProgress && _allTasksProgress->AnyCollectedAndCanBeCompleted();
}

// The callback runs immediately when there is no scroll, otherwise when the tween completes. The
// vertical position is kept.
void TasksController::ForceScrollToStart(std::function<void()> onComplete) {
    if (!_scroll) {
        if (onComplete) onComplete();
        return;
    }
    Engine::ScrollRect* scroll = _scroll;
    float y = scroll->NormalizedPosition().y;
    auto tween = Engine::Tweens::Value(scroll->NormalizedPosition().x, 0, ScrollToStartDuration, [scroll, y](float x) {
        scroll->SetNormalizedPosition({x, y});
    });
    tween->SetTarget(*scroll);
    if (onComplete) tween->OnComplete(std::move(onComplete));
}

// Moves only the scene object; the next SortViews puts the card back in its sorted place.
void TasksController::SetScrollLeftAndTaskFirst(TaskViewContainer& view) {
    view.GetGameObject().SetAsFirstSibling();
    if (auto* scroll = GetGameObject().GetComponentInChildren<Engine::ScrollRect>(true))
        scroll->SetNormalizedPosition({0, scroll->NormalizedPosition().y});
}

void TasksController::StopListening() { _boardChanges.Disconnect(); }

// The subscription captures this, so it must not outlast the component.
void TasksController::OnDestroy() { StopListening(); }

} // namespace Core
