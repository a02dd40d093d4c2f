#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

#include <functional>

namespace Engine {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Makes tweens that start playing at once, tied to the object they animate:
//   Tweens::Scale(transform, 1.2f, 0.2f)->SetEase(Ease::OutBack).OnComplete(...);
// Tweens of an object are killed together with Tweens::Kill(object).
class Tweens {
public:
    // The ease of new tweens in the current engine context (sequences always default to linear).
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    static TweenPtr Move(Transform& transform, Vector2 worldPosition, float duration);
    static TweenPtr MoveLocal(Transform& transform, Vector2 localPosition, float duration);
    static TweenPtr MoveAnchored(RectTransform& rect, Vector2 anchoredPosition, float duration);
    static TweenPtr Size(RectTransform& rect, Vector2 sizeDelta, float duration);
    static TweenPtr Scale(Transform& transform, Vector2 scale, float duration);
    static TweenPtr Scale(Transform& transform, float scale, float duration) {
        return Scale(transform, Vector2{scale, scale}, duration);
    }
    static TweenPtr Rotate(Transform& transform, float degrees, float duration);
    static TweenPtr Fade(Graphic& graphic, float alpha, float duration);
    static TweenPtr Fade(CanvasGroup& group, float alpha, float duration);
    static TweenPtr Colour(Graphic& graphic, Color color, float duration);
    static TweenPtr Fill(Image& image, float amount, float duration);
    // From `from` to `to`, handing each value to `setter`.
    static TweenPtr Value(float from, float to, float duration, std::function<void(float)> setter);
    static TweenPtr Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter);
    // Waits and calls `callback` (a delayed call that dies with nothing unless targeted).
    static TweenPtr DelayedCall(float seconds, std::function<void()> callback);
    static SequencePtr NewSequence();

    static int Kill(const GameObject& target, bool complete = false);
    static int Kill(const Component& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);
    static bool IsTweening(const GameObject& target);
    static void KillAll(bool complete = false);

private:
    static TweenPtr Register(TweenPtr tween, const GameObject* target);
};

} // namespace Engine
