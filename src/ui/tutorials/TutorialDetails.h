#pragma once

#include "engine/events/Event.h"
#include "ui/tutorials/HardTutorialScreen.h"

namespace UI {

// The generator-details guide (game level 4, once per device): merges the cloth generator
// parts one number after another, while a free and a webbed part of the number stand.
class TutorialDetails final : public HardTutorialScreen {
public:
    int CurrentUnlockedDetailNumber() const { return _currentUnlockedDetailNumber; }

protected:
    void OnConstructed() override;
    void OnDestroy() override;

private:
    void ShowNextMerge();

    int _currentUnlockedDetailNumber = 1;
    Engine::Connection _merged;
};

} // namespace UI
