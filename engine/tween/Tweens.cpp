/*
 * Builds the ready-made tweens and puts them under the current context's manager. Each factory
 * wraps a property in a getter and a setter, Make adds the default ease, and Register ties the
 * tween to the GameObject and adds it to the manager. Nothing moves inside the call itself: the
 * first manager update plays it, which leaves the caller time to chain settings such as ease,
 * delay or loops.
 */
#include "engine/tween/Tweens.h"

#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Does not clamp, so an overshooting ease carries through: from 0 to 10 at progress 1.1 gives 11.
float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vector2 LerpVector(const Vector2& a, const Vector2& b, float t) { return Vector2::Lerp(a, b, t); }
Color LerpColor(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

template <typename T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                                 typename Tweener<T>::Lerp lerp) {
    // The default ease is read now, so changing it later leaves existing tweens as they are.
    return std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration, Tweens::DefaultEase(), std::move(lerp));
}

// Nothing to animate: only its delay and its completion.
class Callback : public Tween {
public:
    // With no duration the tween finishes as soon as its delay has passed, and Finish then runs
    // the action. A plain Kill drops the action, while Kill(true) runs it at once.
    Callback(float delay, std::function<void()> action) : Tween(0, Ease::Linear) {
        SetDelay(delay);
        OnComplete(std::move(action));
    }

protected:
    void Apply(float) override {}
};
} // namespace

void Tweens::SetDefaultEase(Ease ease) { EngineContext::Current().SetDefaultEase(ease); }

Ease Tweens::DefaultEase() { return EngineContext::Current().DefaultEase(); }

// The GameObject's address becomes the id that Kill and IsTweening match, and its Life() lets the
// tween notice that the object is gone.
TweenPtr Tweens::Register(TweenPtr tween, const GameObject* target) {
    if (target) tween->SetTarget(target, target->Life());
    TweenManager::Instance().Add(tween);
    return tween;
}

// The lambdas hold `t` by reference, and Goto checks the owner's life before it calls them. The
// start is read when the tween begins to play, so in a sequence it continues from where an earlier
// move ended.
TweenPtr Tweens::Move(Transform& t, Vector2 to, float duration) {
    return Register(
        Make<Vector2>([&t] { return t.Position(); }, [&t](const Vector2& v) { t.SetPosition(v); }, to, duration, LerpVector),
        &t.Owner());
}

TweenPtr Tweens::MoveLocal(Transform& t, Vector2 to, float duration) {
    return Register(Make<Vector2>([&t] { return t.LocalPosition(); }, [&t](const Vector2& v) { t.SetLocalPosition(v); }, to,
                                  duration, LerpVector),
                    &t.Owner());
}

TweenPtr Tweens::MoveAnchored(RectTransform& r, Vector2 to, float duration) {
    return Register(Make<Vector2>([&r] { return r.AnchoredPosition(); }, [&r](const Vector2& v) { r.SetAnchoredPosition(v); }, to,
                                  duration, LerpVector),
                    &r.GetGameObject());
}

TweenPtr Tweens::Size(RectTransform& r, Vector2 to, float duration) {
    return Register(
        Make<Vector2>([&r] { return r.SizeDelta(); }, [&r](const Vector2& v) { r.SetSizeDelta(v); }, to, duration, LerpVector),
        &r.GetGameObject());
}

// The overload taking a single number also ends here, with both axes equal.
TweenPtr Tweens::Scale(Transform& t, Vector2 to, float duration) {
    return Register(
        Make<Vector2>([&t] { return t.LocalScale(); }, [&t](const Vector2& v) { t.SetLocalScale(v); }, to, duration, LerpVector),
        &t.Owner());
}

// Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it passes
// 180 halfway.
TweenPtr Tweens::Rotate(Transform& t, float to, float duration) {
    return Register(
        Make<float>([&t] { return t.LocalRotation(); }, [&t](const float& v) { t.SetLocalRotation(v); }, to, duration, LerpFloat),
        &t.Owner());
}

TweenPtr Tweens::Fade(Graphic& g, float to, float duration) {
    return Register(Make<float>([&g] { return g.Alpha(); }, [&g](const float& v) { g.SetAlpha(v); }, to, duration, LerpFloat),
                    &g.GetGameObject());
}

TweenPtr Tweens::Fade(CanvasGroup& group, float to, float duration) {
    return Register(
        Make<float>([&group] { return group.Alpha; }, [&group](const float& v) { group.Alpha = v; }, to, duration, LerpFloat),
        &group.GetGameObject());
}

TweenPtr Tweens::Colour(Graphic& g, Color to, float duration) {
    return Register(Make<Color>([&g] { return g.GetColor(); }, [&g](const Color& c) { g.SetColor(c); }, to, duration, LerpColor),
                    &g.GetGameObject());
}

// With an overshooting ease such as OutBack, SetFillAmount receives values beyond `to` for a
// while.
TweenPtr Tweens::Fill(Image& image, float to, float duration) {
    return Register(Make<float>([&image] { return image.FillAmount(); }, [&image](const float& v) { image.SetFillAmount(v); }, to,
                                duration, LerpFloat),
                    &image.GetGameObject());
}

// Has no target, so it plays until it ends or is killed through its handle or KillAll. Killing by
// object finds it only after the caller has set a target.
TweenPtr Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
    return Register(Make<float>([from] { return from; }, [setter = std::move(setter)](const float& v) { setter(v); }, to,
                                duration, LerpFloat),
                    nullptr);
}

TweenPtr Tweens::Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    return Register(Make<Vector2>([from] { return from; }, [setter = std::move(setter)](const Vector2& v) { setter(v); }, to,
                                  duration, LerpVector),
                    nullptr);
}

// Even with 0 seconds the callback waits for a manager update and does not run inside this call. A
// negative delay counts as 0.
TweenPtr Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    return Register(std::make_shared<Callback>(seconds, std::move(callback)), nullptr);
}

// An empty sequence has no length and would finish at its first update, so it must be filled
// before then.
SequencePtr Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Instance().Add(sequence);
    return sequence;
}

int Tweens::Kill(const GameObject& target, bool complete) { return TweenManager::Instance().Kill(&target, complete); }
// Goes by the owning GameObject, so tweens made through its other components are killed too.
int Tweens::Kill(const Component& target, bool complete) { return Kill(target.GetGameObject(), complete); }
int Tweens::Kill(const Transform& target, bool complete) { return Kill(target.Owner(), complete); }
bool Tweens::IsTweening(const GameObject& target) { return TweenManager::Instance().IsTweening(&target); }
void Tweens::KillAll(bool complete) { TweenManager::Instance().KillAll(complete); }

} // namespace Engine
