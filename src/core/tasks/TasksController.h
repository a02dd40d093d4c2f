#pragma once

#include "data/items/ItemData.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/staticdata/tables/LevelTaskConditions.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Data {
class AllTasksProgress;
class MultipleItemsTaskProgress;
} // namespace Data

namespace Engine {
class GameObject;
class ScrollRect;
} // namespace Engine

namespace Infrastructure {
class GameContext;
}

namespace Services {
class IAudioService;
class IGameEventsRaiser;
class IItemsStorageService;
class IPersistantProgressService;
class IResourceCollectProcessor;
class IResourceCollectorFactory;
class IStaticDataProvider;
class ResourceArrivals;
class TaskConfig;
} // namespace Services

namespace Core {

class AllTasksProgressFactory;
class Board;
class Cell;
class Item;
class TaskViewContainer;

// Runs the orders of the level being played: keeps their progress in step with the
// board, the strip of order views in step with the progress, and claims orders.
class TasksController final : public Engine::Component {
public:
    static constexpr float RewardFlyDelay = 0.6f;
    static constexpr float RemoveViewDelay = 1.1f;
    static constexpr float RemoveViewDuration = 0.25f;
    static constexpr float ScrollToStartDuration = 0.2f;
    static constexpr float RewardRise = 50;
    static constexpr float RewardRiseDuration = 0.33f;
    static constexpr float RewardFlyDuration = 0.58f;

    // Any order of any level of the current run was claimed; the row, or nullptr for an
    // order without one. Listeners attach here, without a reference to a controller.
    static Engine::Event<const Services::TaskConfig*>& TaskCompleted();
    // The last order of the level was claimed.
    Engine::Event<> AllCompleted;

    // The services, the order progress and the claim event of the current run.
    TasksController();
    explicit TasksController(Infrastructure::GameContext& context);

    // The scene's parts: the board, the container of the order views (inside the scroll
    // list), the claimable-order marker and the view template.
    void Construct(Board& board, Engine::GameObject& parentTasks, Engine::GameObject* alert, Engine::ScrollRect* scroll,
                   std::string taskViewContainerPrefab);

    void OnLevelStart(int level);
    // Claims a collected order. False, with nothing claimed, when the order is already
    // completed or the board no longer holds its items; the views then follow the board.
    bool OnTaskComplete(Data::MultipleItemsTaskProgress& progress, const std::optional<Services::TaskConfig>& config);

    TaskViewContainer* FindView(const Data::MultipleItemsTaskProgress& progress) const;
    std::optional<Services::TaskConfig> GetConfigById(const Data::MultipleItemsTaskProgress& progress) const;
    TaskViewContainer* FirstViewReadyToComplete() const;
    // Throws std::out_of_range without views.
    TaskViewContainer& First() const;
    std::vector<Data::MultipleItemsTaskProgress*> AllNotClaimedTaskProgresses() const;
    bool AnyCollectedAndCanBeClaimed() const;
    Engine::GameObject* Alert() const { return _alert; }
    void ForceScrollToStart(std::function<void()> onComplete = {});
    void SetScrollLeftAndTaskFirst(TaskViewContainer& view);

    int StartedLevel() const { return _startedLevel; }
    const std::vector<TaskViewContainer*>& TaskViews() const { return _taskViews; }
    std::size_t DeletingCount() const { return _deletingCompletedTask.size(); }
    Data::AllTasksProgress* Progress() const { return _allTasksProgress.get(); }
    Board& GetBoard() const { return *_board; }

protected:
    void OnDestroy() override;

private:
    struct RunEvents {
        Engine::Event<const Services::TaskConfig*> TaskCompleted;
    };

    void UpdateProgressFromBoardState();
    void RefreshFoundMarkers();
    void CreateViews();
    void OnChange();
    void SortViews();
    void StopListening();
    bool BoardHoldsItemsOf(const Data::MultipleItemsTaskProgress& progress) const;
    // Everything a claim pays, worked out before anything changes, so that a failure while
    // planning leaves the order open and the records untouched.
    struct ClaimPlan {
        TaskViewContainer* View = nullptr;
        Engine::Vector2 ViewPosition;
        const Services::TaskConfig* Row = nullptr;
        int Experience = 0;
        std::unique_ptr<Services::IResourceCollectProcessor> ExperienceCollector;
        std::optional<ItemData> RewardItem;
        // Where the reward item goes; none: the gift box.
        Cell* RewardCell = nullptr;
    };
    ClaimPlan PlanClaim(const Data::MultipleItemsTaskProgress& progress, const std::optional<Services::TaskConfig>& config) const;
    void PayReward(ClaimPlan& plan);
    Engine::Routine SortWhenNothingIsDeleted();
    Engine::Routine FlyRewards(std::shared_ptr<void> expHeld, Engine::Ref<Item> rewardItem, Engine::Vector2 from);
    Engine::Routine RemoveViewLater(Engine::Ref<TaskViewContainer> view);
    // The claimed card shrinks away while the others slide, once, to their sorted places.
    void StartSlide(TaskViewContainer& leaving);
    // A slide still playing jumps to its end; the strip lays itself out again.
    void EndSlide();

    // Beside the orders strip on the screen, not under it.
    Engine::Ref<Board> _board;
    Engine::GameObject* _parentTasks = nullptr;
    Engine::GameObject* _alert = nullptr;
    Engine::ScrollRect* _scroll = nullptr;
    std::string _taskViewContainerPrefab;
    Services::IPersistantProgressService& _progress;
    const Services::IStaticDataProvider& _staticData;
    Services::IResourceCollectorFactory& _collectors;
    Services::IGameEventsRaiser& _events;
    Services::IItemsStorageService& _itemsStorage;
    Services::IAudioService& _audio;
    Services::ResourceArrivals& _arrivals;
    AllTasksProgressFactory& _tasksProgressFactory;
    Engine::Event<const Services::TaskConfig*>& _taskCompleted;
    int _startedLevel = 0;
    std::optional<Services::LevelTaskConditions> _levelTaskConditions;
    std::shared_ptr<Data::AllTasksProgress> _allTasksProgress;
    std::vector<TaskViewContainer*> _taskViews;
    std::vector<TaskViewContainer*> _deletingCompletedTask;
    // The cards moving in a slide; empty when none plays.
    std::vector<Engine::Ref<Engine::GameObject>> _sliding;
    // The card whose leaving the slide plays; a later claim's slide is its own.
    const TaskViewContainer* _slideLeaving = nullptr;
    Engine::Connection _boardChanges;
};

} // namespace Core
