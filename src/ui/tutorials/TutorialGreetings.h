#pragma once

#include "engine/routines/Routine.h"
#include "ui/tutorials/HardTutorialScreen.h"

#include <vector>

namespace Engine {
class Button;
}

namespace UI {

// Step 0: the survivors greet the player in a few bubbles that stack up like a chat; the
// skip button starts the game. It counts as done as soon as it is shown.
class TutorialGreetings final : public HardTutorialScreen {
public:
    static constexpr float DialogInterval = 2;
    static constexpr float MoveUpDuration = 0.23f;
    static constexpr float ShowDelay = 0.15f;
    static constexpr float DialogGap = 50;
    // Scripts tap it by this name.
    static constexpr const char* SkipButtonName = "tutorial-skip";

    int MaxShownDialogIndex() const { return _maxShownDialogIndex; }
    int DialogCount() const { return static_cast<int>(_dialogs.size()); }
    void ShowNextDialog();
    void Skip();

protected:
    void OnConstructed() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowDialogs();

    std::vector<Engine::RectTransform*> _dialogs;
    Engine::Button* _skipButton = nullptr;
    int _maxShownDialogIndex = 0;
};

} // namespace UI
