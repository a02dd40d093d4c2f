#pragma once

#include "engine/scene/Ref.h"

namespace Core {
class Board;
class InfoPanelController;
class TasksController;
} // namespace Core

namespace UI {

class GiftButton;
class HardTutorial;
class SoftTutorial;
class UIScreenGame;

// The tutorials over the game screen: a canvas in front of every part holding the idle
// hints and the guided steps. Built last, so it starts the current step on a full screen.
class GameScreenTutorial {
public:
    struct Parts {
        Engine::Ref<HardTutorial> Hard;
        Engine::Ref<SoftTutorial> Soft;
    };

    static Parts Build(UIScreenGame& screen, Core::Board& board, Core::TasksController& tasks, Core::InfoPanelController* info,
                       GiftButton* gift);
};

} // namespace UI
