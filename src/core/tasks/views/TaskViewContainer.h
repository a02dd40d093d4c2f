#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/staticdata/tables/TaskConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace Data {
class MultipleItemsTaskProgress;
}

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace Services {
class IAssetsProvider;
class IAudioService;
class IVibrationService;
} // namespace Services

namespace Core {

class MultipleCompletionSimulation;
class SingleTaskView;
class TasksController;

// One order in the orders strip: a counter per requested item, and its claim control
// once the order is collected (its own button for one item, a combined view for two).
class TaskViewContainer final : public Engine::Component {
public:
    static constexpr float SwitchToSimulationDelay = 0.5f;
    static constexpr const char* CountersName = "Counters";
    static constexpr const char* PortraitName = "Portrait";

    // The pictures, sounds and vibration of the current run.
    TaskViewContainer();

    // Templates of a counter and of the combined claim view; set by the view's template.
    void Construct(std::string singleTaskViewPrefab, std::string multipleCompletion);

    void Setup(Data::MultipleItemsTaskProgress& order, TasksController* tasksController,
               std::optional<Services::TaskConfig> taskConfig);
    void SetStaticState();
    void SetStateFromProgress();
    void CheckIfCompleteAndSetButtonComplete();
    void UpdateState();
    // Claims through the controller; the pressed control cannot claim twice.
    void OnCompleteClick(Engine::Animator& animator);
    bool TaskIsSingle() const;
    void SetupCompleteButton();
    void SwitchToMultipleSimulation();

    Data::MultipleItemsTaskProgress* ItemsTaskProgress() const { return _itemsTaskProgress; }
    const std::optional<Services::TaskConfig>& TaskConfig() const { return _taskConfig; }
    const std::vector<SingleTaskView*>& SingleViews() const { return _singleViews; }
    Engine::Button* CompleteButton() const { return _completeButton; }
    MultipleCompletionSimulation* Simulation() const { return _simulation.Get(); }
    bool SwitchPending() const { return _switchPending; }

private:
    Engine::Routine SwitchAfterDelay();
    void ShowPortrait();
    void OnBecameFull();
    void OnLeftFull();
    void RemoveSimulation();

    const Services::IAssetsProvider& _assets;
    Services::IAudioService& _audio;
    Services::IVibrationService& _vibration;
    std::string _singleTaskViewPrefab;
    std::string _multipleCompletion;
    std::vector<SingleTaskView*> _singleViews;
    Engine::Button* _completeButton = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::Ref<MultipleCompletionSimulation> _simulation;
    TasksController* _tasksController = nullptr;
    Data::MultipleItemsTaskProgress* _itemsTaskProgress = nullptr;
    std::optional<Services::TaskConfig> _taskConfig;
    Engine::RoutineHandle _switchRoutine{};
    bool _switchPending = false;
};

} // namespace Core
