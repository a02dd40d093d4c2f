/*
 * Plays a short chat over a dimmed screen, with a button that leaves it at any time. All bubbles
 * are built up front in the same place, with only the first active; a timed routine then moves the
 * shown ones up and reveals the next. The saved tutorial step is advanced while the screen opens,
 * so leaving only has to start whatever step is now current. Skipping destroys this screen and the
 * hand before that next step starts.
 */
#include "ui/tutorials/TutorialGreetings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/gameevents/IGameEventsRaiser.h"
#include "ui/tutorials/HandTutorialFactory.h"
#include "ui/tutorials/HardTutorial.h"
#include "ui/tutorials/SpeechBubble.h"
#include "ui/tutorials/TutorialTexts.h"
#include "ui/widgets/Widgets.h"

namespace UI {

namespace {
constexpr float DialogLeft = 40;
constexpr float DialogWidth = 1000;
// The newest bubble's top; older ones move up above it.
constexpr float NewestDialogTop = 1180;
constexpr Engine::Vector2 SkipTopLeft{340, 1460};
constexpr Engine::Vector2 SkipSize{400, 140};
// The fingertip lands on the button's right part, clear of its word.
constexpr Engine::Vector2 HandOnSkip{120, 20};
// Picked by line number modulo 4, so the two speakers take turns.
const char* Speakers[] = {"rebekka", "billy", "rebekka", "billy"};
} // namespace

void TutorialGreetings::OnConstructed() {
    // A dim backdrop that takes every touch but the skip button's.
    Engine::RectTransform& shade = Engine::RectTransform::Create("Shade", &GetGameObject());
    shade.Stretch();
    Widgets::AddImage(shade.GetGameObject(), "", Engine::Color(0, 0, 0, 0.6f), true);

    int index = 0;
    for (const char* line : TutorialTexts::Greetings) {
        Engine::RectTransform& bubble =
            SpeechBubble::Build("Dialog " + std::to_string(index), GetGameObject(), {DialogLeft, NewestDialogTop}, DialogWidth,
                                line, Speakers[index % 4]);
        bubble.GetGameObject().SetActive(index == 0);
        _dialogs.push_back(&bubble);
        ++index;
    }
    _skipButton = &SpeechBubble::Button(SkipButtonName, GetGameObject(), SkipTopLeft, SkipSize, TutorialTexts::Skip);
    _skipButton->Clicked.Add([this] { Skip(); }, Life());

    StartRoutine(ShowDialogs());
    _hardTutorial->IncrementCurrentTutorialStepAndSave();
    // The hand's target is computed from the button's place on screen, so the layout must be
    // applied before the centre is read.
    Engine::RectTransform::ApplyLayoutRecursive(GetGameObject());
    Engine::Vector2 centre = HandTutorialFactory::CentreOf(_skipButton->GetGameObject());
    _hardTutorial->CreateHandAt({centre.x + HandOnSkip.x, centre.y + HandOnSkip.y}, GetGameObject(),
                                _skipButton->GetGameObject());
}

Engine::Routine TutorialGreetings::ShowDialogs() {
    for (;;) {
        co_await Engine::WaitForSeconds{DialogInterval};
        ShowNextDialog();
    }
}

void TutorialGreetings::ShowNextDialog() {
    // With four bubbles and the index starting at 0, three calls reveal something, after about 2,
    // 4 and 6 seconds; later ones return here.
    if (_maxShownDialogIndex + 1 >= DialogCount()) return;
    for (int i = 0; i <= _maxShownDialogIndex; ++i) {
        Engine::RectTransform& shown = *_dialogs[static_cast<std::size_t>(i)];
        Engine::Vector2 at = shown.AnchoredPosition();
        // Each shown bubble moves by its own height plus the gap: 210 + 50 = 260 units. The
        // timer's calls are 2 seconds apart and the move takes 0.23, so the position read above is
        // already at rest.
        Engine::Tweens::MoveAnchored(shown, {at.x, at.y - (shown.Size().y + DialogGap)}, MoveUpDuration);
    }
    ++_maxShownDialogIndex;
    // Shown once the older ones have made room, popping in from nothing.
    Engine::Ref<Engine::RectTransform> next = _dialogs[static_cast<std::size_t>(_maxShownDialogIndex)];
    Engine::Tweens::DelayedCall(ShowDelay, [next] {
        if (!next) return;
        next->GetGameObject().SetActive(true);
        AppearingTransformExtensions::PlayAppearing(next->GetTransform(), 0);
    })->SetTarget(GetGameObject());
}

void TutorialGreetings::Skip() {
    // Kept in a local, because the next step is started after this screen has been given to
    // Destroy.
    HardTutorial* tutorial = _hardTutorial;
    Engine::GameObject::Destroy(&GetGameObject());
    HandTutorialFactory::Current().DestroyHand();
    _gameEventsRaiser.RaiseTutorialStepCompleted(Services::TutorialStep::Greetings);
    // Starts the current step instead of completing one: the counter already moved on in
    // OnConstructed, and completing here would count twice.
    if (tutorial) tutorial->TryStartCurrentStepTutorial();
}

void TutorialGreetings::OnDestroy() {
    if (_skipButton) _skipButton->Clicked.Clear();
}

} // namespace UI
