#pragma once

#include "data/items/Vector2Int.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/script/ScriptHand.h"
#include "engine/tween/Sequence.h"

#include <optional>

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace UI {

// The pointing hand of the tutorials: taps on a spot, or drags from one spot to another,
// until it is destroyed. It also says what it shows, so scripts can follow it.
class HandTutorial final : public Engine::Component {
public:
    static constexpr const char* TapTrigger = "Tap";
    static constexpr const char* ReleaseTrigger = "Release";
    static constexpr const char* Sprite = "UI/hand";
    static constexpr float PictureSize = 190;
    // Where the fingertip lies on the picture (from its top-left corner, as parts of its size).
    static constexpr Engine::Vector2 Fingertip{0.42f, 0.06f};
    static constexpr float TapPause = 1;
    static constexpr float DragHold = 0.8f;
    static constexpr float DragMove = 1;

    // Builds the picture under the hand's object, fingertip on the object's position.
    void Build();

    // What the hand shows to a script: a tap on this control ...
    void PointAt(Engine::GameObject& control);
    // ... or a drag from one board cell to another.
    void PointAlong(Core::Vector2Int from, Core::Vector2Int to);
    std::optional<Engine::ScriptHand> Shown() const;

    void PlayTapOnce();
    void PlayReleaseOnce();
    void PlayTapEndless();
    void PlayDragEndless(Engine::Vector2 destination);
    // Presses seen so far (taps and drag starts): the animation's triggers, for tests.
    int Taps() const { return _taps; }
    int Releases() const { return _releases; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine TapForever();
    void Press(float scale);

    Engine::RectTransform* _picture = nullptr;
    Engine::SequencePtr _sequence;
    Engine::Ref<Engine::GameObject> _control;
    std::optional<Core::Vector2Int> _fromCell;
    std::optional<Core::Vector2Int> _toCell;
    int _taps = 0;
    int _releases = 0;
};

} // namespace UI
