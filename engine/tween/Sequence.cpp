/*
 * Plays child tweens and callbacks along one timeline. Adding a child takes it away from the
 * manager and stretches _duration, then Tween::Goto drives the sequence like any tween and hands
 * the time within the loop to ApplyTime. That moves the children with their own Goto and runs the
 * callbacks lying between _position and the new time.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

void Sequence::Adopt(const TweenPtr& tween) {
    if (!tween) throw std::invalid_argument("tween");
    if (tween.get() == this || tween->InSequence()) throw std::invalid_argument("tween");
    if (tween->Loops() < 0) {
        // An endless tween would never let the sequence end.
        Log::Warning("an endless tween inside a sequence plays once");
        tween->SetLoops(1, tween->GetLoopType());
    }
    TweenManager::Instance().Remove(tween.get());
    // Makes InSequence true, so a manager pass already working on its copy of the list skips this
    // tween.
    tween->_owner = this;
}

void Sequence::Extend(double end) { _duration = std::max(_duration, static_cast<float>(end)); }

// Only Append moves _lastStart, so a Join after AppendInterval still starts with the last appended
// tween, not after the gap.
Sequence& Sequence::Append(const TweenPtr& tween) {
    Adopt(tween);
    _lastStart = _duration;
    _items.push_back({_lastStart, tween});
    Extend(_lastStart + tween->FullDuration());
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Adopt(tween);
    _items.push_back({_lastStart, tween});
    Extend(_lastStart + tween->FullDuration());
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    Adopt(tween);
    _items.push_back({std::max(0.0f, time), tween});
    Extend(std::max(0.0f, time) + tween->FullDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Extend(_duration + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    _callbacks.push_back({_duration, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    _callbacks.push_back({std::max(0.0f, time), std::move(callback)});
    Extend(std::max(0.0f, time));
    return *this;
}

// Goto comes here only when the sequence has no length, so the time is 0.
void Sequence::Apply(float progress) { ApplyTime(progress * _duration, true); }

void Sequence::OnRewind() {
    // Later tweens first, so values shared by several tweens end at the earliest start.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->tween->_started) {
            it->tween->Goto(0, false);
            it->tween->_completed = false;
        }
    // Lies before 0 so that callbacks at time 0 are crossed again on the next loop.
    _position = -1;
}

void Sequence::ApplyTime(double time, bool runCallbacks) {
    if (_duration > 0 && GetEase() != Ease::Linear)
        time = Easing::Evaluate(GetEase(), static_cast<float>(time / _duration)) * _duration;
    double previous = _position;
    _position = time;
    bool forward = time >= previous;
    for (Item& item : _items) {
        double local = time - item.start;
        double full = item.tween->FullDuration();
        bool wasInside = previous >= item.start;
        // A child not reached yet must stay untouched, or it would read its start values too
        // early. One the playhead has just moved back past still gets a Goto(0).
        if (local < 0 && !wasInside) continue;
        item.tween->Goto(std::clamp(local, 0.0, full), runCallbacks);
        // Children never go through Finish here, so _completed is what makes OnComplete run once
        // per forward pass.
        if (forward && local >= full - 1e-6 && !item.tween->_completed) {
            item.tween->_completed = true;
            if (runCallbacks && item.tween->_onComplete && item.tween->TargetAlive()) item.tween->_onComplete();
        }
        if (!forward && local < full - 1e-6) item.tween->_completed = false;
    }
    if (!runCallbacks) return;
    for (Callback& callback : _callbacks) {
        // A hair early counts: frame times add up with rounding errors.
        double at = callback.time - 1e-6;
        // One end of the interval is open, so stopping on a callback does not run it twice: going
        // 0.98 to 1.0 runs one at 1, the next step does not.
        bool crossed = forward ? (previous < at && at <= time) : (time <= at && at < previous);
        if (crossed && callback.action) callback.action();
    }
}

} // namespace Engine
