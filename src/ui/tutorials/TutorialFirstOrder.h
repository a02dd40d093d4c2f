#pragma once

#include "engine/events/Event.h"
#include "ui/tutorials/HardTutorialScreen.h"

namespace UI {

// Step 2: the first order is ready; the hand taps its claim button, the board is locked.
class TutorialFirstOrder final : public HardTutorialScreen {
protected:
    void OnConstructed() override;
    void OnDestroy() override;
    // The order's view follows the board after its own animations: look each frame.
    void Update() override { TryPoint(); }

private:
    // Points at the order once it can be claimed; until then the board stays free.
    void TryPoint();
    void Done();

    bool _pointing = false;
    Engine::Connection _boardChanged;
    Engine::Connection _claimed;
};

} // namespace UI
