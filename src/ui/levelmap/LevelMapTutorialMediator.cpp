/*
 * Shows a speech bubble on the level map and then a tapping hand on the start button. Two paths
 * lead to StartTutorial: Start, for a first-level tutorial left unfinished, and the closing of the
 * orders-completed window, which Construct subscribes to. StartTutorial builds the scene, and
 * PopInThenPoint adds the hand once the bubble has appeared. The saved level decides which path
 * applies, and a scene that still exists blocks another.
 */
#include "ui/levelmap/LevelMapTutorialMediator.h"

#include "data/progress/GameStateProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/progress/IPersistantProgressService.h"
#include "ui/levelmap/LevelButton.h"
#include "ui/levelmap/LevelMapLevelButtons.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/SpeechBubble.h"
#include "ui/tutorials/TutorialOptions.h"
#include "ui/tutorials/TutorialTexts.h"
#include "ui/windows/WindowOrdersCompleted.h"

#include <algorithm>

namespace UI {

namespace {
// Above the start button, clear of it.
constexpr Engine::Vector2 BubbleTopLeft{40, 1420};
constexpr float BubbleWidth = 1000;
// The fingertip on the button's right part, clear of its words.
constexpr float HandRightFromButtonCenterOffset = 250;
} // namespace

const std::vector<int>& LevelMapTutorialMediator::StartButtonSceneLevels() {
    static const std::vector<int> levels{1};
    return levels;
}

LevelMapTutorialMediator::LevelMapTutorialMediator()
    : _progress(Infrastructure::GameContext::Current().Services().Require<Services::IPersistantProgressService>()) {}

void LevelMapTutorialMediator::Construct(Engine::GameObject& screensParent, LevelMapLevelButtons* levelButtons,
                                         Engine::Button* startButton) {
    // Construct has to come before Start: without a parent and a button StartTutorial returns at
    // once, and the resume scene would not be shown.
    _screensParent = &screensParent;
    _levelButtons = levelButtons;
    _startButton = startButton;
    // The handler captures `this`, so the connection is kept as a member and given up in
    // OnDestroy.
    _closed = WindowOrdersCompleted::Closed().Subscribe([this] { OnClosedLevelComplete(); });
}

// The saved level has already moved on: a saved 2 means level 1 was just completed.
int LevelMapTutorialMediator::JustCompletedLevel() const { return _progress.GetProgress<Data::GameStateProgress>().Level - 1; }

LevelButton* LevelMapTutorialMediator::LevelButtonForCurrentLevel() const {
    if (!_levelButtons) return nullptr;
    int index = _progress.GetProgress<Data::GameStateProgress>().Level - 1;
    const auto& buttons = _levelButtons->Buttons();
    // A saved level past the last button, or a list not filled yet, gives nullptr here, where
    // LevelButtonFor would throw.
    if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<std::size_t>(index)];
}

void LevelMapTutorialMediator::Start() {
    // Left in the middle of the first minutes: the way back to the board is the start button.
    const auto& state = _progress.GetProgress<Data::GameStateProgress>();
    bool skipped = Infrastructure::GameContext::Current().State<TutorialOptions>().SkipHardTutorial;
    if (!skipped && state.Level == 1 && state.CurrentTutorialIndex < TutorialScreens::Default().Count())
        StartTutorial(0, TutorialTexts::MapResume);
}

void LevelMapTutorialMediator::OnClosedLevelComplete() {
    const auto& levels = StartButtonSceneLevels();
    // With only level 1 in the list, the scene starts when the saved level is 2; after other
    // levels closing the window does nothing.
    if (std::find(levels.begin(), levels.end(), JustCompletedLevel()) == levels.end()) return;
    StartTutorial(BubbleDelay, TutorialTexts::MapStart);
}

void LevelMapTutorialMediator::StartTutorial(float bubbleDelay, const char* key) {
    // The hand will point at the start button, so a button that is missing or hidden means no
    // scene at all.
    if (_scene || !_screensParent || !_startButton || !_startButton->GetGameObject().ActiveInHierarchy()) return;
    // The heads-up bar stays: its star may be alerting a level to claim, and the scene's
    // bubble and hand stand clear of it.
    Engine::RectTransform& scene = Engine::RectTransform::Create("LevelMapTutorialScreenFirstLevel", _screensParent.Get());
    scene.Stretch();
    scene.GetGameObject().AddComponent<Engine::Canvas>().SetSortingLayer("Foreground");
    // From here SceneShown() is true and a second StartTutorial returns early.
    _scene = &scene.GetGameObject();
    Engine::RectTransform& bubble =
        SpeechBubble::Build("RebeccaMessage", scene.GetGameObject(), BubbleTopLeft, BubbleWidth, key, "rebekka");
    // Lays the scene out now, before the bubble's position is read and changed below.
    Engine::RectTransform::ApplyLayoutRecursive(scene.GetGameObject());
    // Just above the start button.
    Engine::Rect button = Engine::RectTransform::Of(_startButton->GetGameObject()).WorldRect();
    Engine::Vector2 at = bubble.AnchoredPosition();
    // Only x is kept from BubbleTopLeft. The canvas is y-down, so taking the bubble's height and
    // 30 more from the button's top leaves a gap of 30 between them.
    bubble.SetAnchoredPosition({at.x, button.y - SpeechBubble::Height - 30});
    // Starts at no size, so the bubble is not seen while the delay runs.
    bubble.GetTransform().SetLocalScale({0, 0});
    StartRoutine(PopInThenPoint(&bubble.GetGameObject(), bubbleDelay));
}

Engine::Routine LevelMapTutorialMediator::PopInThenPoint(Engine::GameObject* bubble, float delay) {
    // Cleared first, or a flag left from an earlier scene would end the wait below at once.
    _bubbleShown = false;
    // The animation holds this callback and may finish after the mediator is gone, so it goes
    // through a Ref and not through `this`.
    Engine::Ref<LevelMapTutorialMediator> self = this;
    AppearingTransformExtensions::PlayAppearing(bubble->GetTransform(), delay, [self] {
        if (self) self->_bubbleShown = true;
    });
    co_await Engine::WaitUntil{[this] { return _bubbleShown; }};
    // The button or the scene may have been destroyed while the bubble was appearing.
    if (!_startButton || !_scene) co_return;
    Engine::Vector2 centre = HandTutorialFactory::CentreOf(_startButton->GetGameObject());
    HandTutorialFactory::Current().CreateEndlessTapHandAt({centre.x + HandRightFromButtonCenterOffset, centre.y}, *_scene,
                                                          _startButton->GetGameObject());
}

void LevelMapTutorialMediator::OnDestroy() { _closed = {}; }

} // namespace UI
