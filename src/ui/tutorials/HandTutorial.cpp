/*
 * Draws a pointing hand and animates it in one of two ways: a routine that repeats a press on the
 * spot, or a looping sequence that carries the hand to a destination. A press scales the child
 * picture while a drag moves the hand's own transform, so the two can run together. What Shown
 * reports is set apart from the animation, by PointAt or PointAlong.
 */
#include "ui/tutorials/HandTutorial.h"

#include "engine/anim/AmbientMotion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void HandTutorial::Build() {
    Engine::RectTransform& picture = Engine::RectTransform::Create("HandPicture", &GetGameObject());
    // The fingertip sits on the hand's own position; the hand hangs below and beside it.
    picture.Place({0.5f, 0.5f}, {0, 0}, {PictureSize, PictureSize}, Fingertip);
    auto& image = picture.GetGameObject().AddComponent<Engine::Image>();
    image.SetSprite(Sprite);
    // The picture lies over the control being pointed at, so it must let touches through.
    image.RaycastTarget = false;
    _picture = &picture;
}

// Setting one kind of target clears the other, so Shown has a single answer.
void HandTutorial::PointAt(Engine::GameObject& control) {
    _control = &control;
    _fromCell.reset();
    _toCell.reset();
}

void HandTutorial::PointAlong(Core::Vector2Int from, Core::Vector2Int to) {
    _control = nullptr;
    _fromCell = from;
    _toCell = to;
}

std::optional<Engine::ScriptHand> HandTutorial::Shown() const {
    if (_control) return Engine::ScriptHand{_control.Get(), std::nullopt, std::nullopt};
    if (_fromCell && _toCell)
        return Engine::ScriptHand{nullptr, Engine::ScriptCell{_fromCell->x, _fromCell->y},
                                  Engine::ScriptCell{_toCell->x, _toCell->y}};
    return std::nullopt;
}

void HandTutorial::Press(float scale) {
    if (!_picture) return;
    // Ends a scale still running on the picture, so a release does not compete with an unfinished
    // press.
    Engine::Tweens::Kill(_picture->GetTransform());
    Engine::Tweens::Scale(_picture->GetTransform(), scale, 0.15f)->SetTarget(_picture->GetGameObject());
}

void HandTutorial::PlayTapOnce() {
    // Counted before the picture is checked, so the count advances even if Build was not called.
    ++_taps;
    if (!_picture) return;
    Engine::Tweens::Kill(_picture->GetTransform());
    auto tap = Engine::Tweens::NewSequence();
    // Down to 0.82 and back takes 0.15 + 0.15 = 0.3 seconds. With a TapPause of 1 second counted
    // from the start of a tap, the hand rests for about 0.7 seconds.
    tap->Append(Engine::Tweens::Scale(_picture->GetTransform(), 0.82f, 0.15f));
    tap->Append(Engine::Tweens::Scale(_picture->GetTransform(), 1.0f, 0.15f));
    tap->SetTarget(_picture->GetGameObject());
}

void HandTutorial::PlayReleaseOnce() {
    ++_releases;
    Press(1.0f);
}

void HandTutorial::PlayTapEndless() { StartRoutine(TapForever()); }

Engine::Routine HandTutorial::TapForever() {
    for (;;) {
        // Nobody is looking: the hand stays still where it points until the next touch.
        if (Engine::AmbientMotion::Resting()) co_await Engine::WaitUntil{[] { return !Engine::AmbientMotion::Resting(); }};
        PlayTapOnce();
        co_await Engine::WaitForSeconds{TapPause};
    }
}

void HandTutorial::PlayDragEndless(Engine::Vector2 destination) {
    if (_sequence) _sequence->Kill();
    Engine::Transform& transform = GetTransform();
    Engine::Vector2 start = transform.Position();
    ++_taps;
    // The first press is made here, because the callback that presses sits at the end of a pass
    // and prepares the next one.
    Press(0.82f);
    _sequence = Engine::Tweens::NewSequence();
    // One pass is 0.8 seconds held, 1 second moving, the release, then 0.8 seconds at the
    // destination: 2.6 seconds in all.
    _sequence->AppendInterval(DragHold);
    _sequence->Append(Engine::Tweens::Move(transform, destination, DragMove));
    _sequence->AppendCallback([this] { PlayReleaseOnce(); });
    _sequence->AppendInterval(DragHold);
    _sequence->AppendCallback([this, start] {
        // Each pass starts over where the hand was made.
        GetTransform().SetPosition(start);
        ++_taps;
        Press(0.82f);
    });
    _sequence->SetLoops(-1);
    _sequence->SetAmbient(true);
    _sequence->SetTarget(GetGameObject());
}

void HandTutorial::OnDestroy() {
    // The sequence loops without end and its callbacks capture this hand, so it must not outlive
    // it.
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

} // namespace UI
