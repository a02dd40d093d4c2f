/*
 * Puts a stretched canvas named "Tutorial" under the game screen and adds both tutorial components
 * to that one object. The soft tutorial is constructed first because the hard one takes it as an
 * argument.
 */
#include "ui/screens/GameScreenTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/SoftTutorial.h"

namespace UI {

GameScreenTutorial::Parts GameScreenTutorial::Build(UIScreenGame& screen, Core::Board& board, Core::TasksController& tasks,
                                                    Core::InfoPanelController* info, GiftButton* gift) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("Tutorial", &screen.GetGameObject());
    rect.Stretch();
    Engine::GameObject& root = rect.GetGameObject();
    // In front of the board's own canvas and the dragged items.
    root.AddComponent<Engine::Canvas>().SetSortingLayer("Foreground");
    // Lays out the whole screen, not just the new canvas, before either tutorial is handed the
    // board, the tasks and the buttons.
    Engine::RectTransform::ApplyLayoutRecursive(screen.GetGameObject());

    auto& soft = root.AddComponent<SoftTutorial>();
    soft.Construct(board, tasks, gift);
    auto& hard = root.AddComponent<HardTutorial>();
    hard.Construct(soft, board, tasks, info);
    return {&hard, &soft};
}

} // namespace UI
