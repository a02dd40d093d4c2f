#pragma once

#include "core/levels/Sfx.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Services {
class IPersistantProgressService;
class IVibrationService;
} // namespace Services

namespace UI {

class LevelButton;

// The level buttons of the map, numbered from 1 in the order they are found; shows them
// at rest or plays the changes after a completed level.
class LevelMapLevelButtons final : public Engine::Component {
public:
    static constexpr float UnlockDelay = 1;

    // The saved game level and the sounds of the current run.
    LevelMapLevelButtons();

    void ShowState(bool fromCompletedLevel);
    // Throws std::out_of_range("level") outside the buttons.
    LevelButton& LevelButtonFor(int index) const;
    int CurrentProgressLevel() const;
    bool FromCompletedLevel() const { return _fromCompletedLevel; }
    const std::vector<LevelButton*>& Buttons() const { return _levelButtons; }

private:
    void InitButtons();
    Engine::Routine CompleteNextFrame(Engine::Ref<LevelButton> button);
    Engine::Routine UnlockLater(Engine::Ref<LevelButton> button);

    const Services::IPersistantProgressService& _progress;
    Services::IVibrationService& _vibration;
    Core::Sfx _sfx;
    std::vector<LevelButton*> _levelButtons;
    bool _fromCompletedLevel = false;
};

} // namespace UI
