#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Core {
class Board;
class InfoPanelController;
class TasksController;
} // namespace Core

namespace Engine {
class GameObject;
}

namespace Services {
class IDeviceMarks;
class IPersistantProgressService;
class ISavedLoadService;
} // namespace Services

namespace TovaneUIManagement {
class ITouchLocker;
}

namespace UI {

class HandTutorial;
class HardTutorialScreen;
class SoftTutorial;

// The steps of the tutorial in the order they run: each builds its step under the given object.
class TutorialScreens {
public:
    using Template = std::function<HardTutorialScreen&(Engine::GameObject& parent)>;
    // The greeting, the generator and first merge, the first order, the web.
    static const TutorialScreens& Default();

    explicit TutorialScreens(std::vector<Template> screens) : _screens(std::move(screens)) {}
    int Count() const { return static_cast<int>(_screens.size()); }
    // Throws std::out_of_range naming "tutorialStepIndex" outside the list.
    const Template& Get(int tutorialStepIndex) const;

private:
    std::vector<Template> _screens;
};

// The guide of the first minutes over the game screen: one step at a time, resumed at
// the saved step index; the hints take over when every step is done. It also starts the
// generator-recharge guide and, on game level 4, the generator-details guide.
class HardTutorial final : public Engine::Component {
public:
    static constexpr const char* DetailsKey = "Core.Tutorials.Game.TutorialDetails";
    static constexpr int DetailsLevel = 4;
    static constexpr float RechargeDelay = 1;

    HardTutorial();

    // The screen's parts; starts the current step (or the details guide on level 4).
    void Construct(SoftTutorial& softTutorial, Core::Board& board, Core::TasksController& tasks, Core::InfoPanelController* info,
                   const TutorialScreens& screens = TutorialScreens::Default());

    int CurrentTutorialIndex() const;
    void TryStartCurrentStepTutorial();
    void CompleteCurrentStepTutorial();
    void IncrementCurrentTutorialStepAndSave();
    void StopTutorial();
    HandTutorial& CreateHandAt(Engine::Vector2 position, Engine::GameObject& parent, Engine::GameObject& control);

    HardTutorialScreen* CurrentScreen() const { return _currentTutorialScreen.Get(); }
    bool StepRunning() const { return static_cast<bool>(_currentTutorialScreen); }
    Core::TasksController& Tasks() const { return *_tasks; }
    Core::InfoPanelController* InfoPanel() const { return _infoPanel.Get(); }
    // Where the game screen's parts are drawn over; steps put their hands and bubbles here.
    void ShowGeneratorRechargeTutorial();
    void TryShowTutorialDetails();

protected:
    void OnDestroy() override;

private:
    Engine::Routine ShowRechargeLater();

    Services::IPersistantProgressService& _progress;
    Services::ISavedLoadService& _saveLoad;
    Services::IDeviceMarks& _deviceMarks;
    TovaneUIManagement::ITouchLocker& _touchLocker;
    const TutorialScreens* _screens = nullptr;
    Engine::Ref<SoftTutorial> _softTutorial;
    Engine::Ref<Core::Board> _board;
    Engine::Ref<Core::TasksController> _tasks;
    Engine::Ref<Core::InfoPanelController> _infoPanel;
    Engine::Ref<HardTutorialScreen> _currentTutorialScreen;
    Engine::Connection _needsRecharge;
    bool _skipped = false;
};

} // namespace UI
