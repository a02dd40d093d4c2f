/*
 * Keeps the clock and life cycle shared by all tweens. The manager calls Advance, which adds frame
 * time to _elapsed and passes it to Goto; Goto works out the loop and the time within it and has
 * the subclass show that. Sequences call Goto directly, leaving _elapsed alone. Finish, Kill or a
 * dead target set _killed, after which Advance does nothing more.
 */
#include "engine/tween/Tween.h"

#include "engine/anim/AmbientMotion.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace Engine {

namespace {
// Absorbs rounding in summed frame times, which could otherwise cost an extra frame at the end.
constexpr double kEpsilon = 1e-6;
}

Tween::Tween(float duration, Ease ease) : _duration(duration < 0 ? 0 : duration), _ease(ease) {}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes one play and any negative count becomes -1, so _loops is never 0.
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetTarget(const void* id, std::weak_ptr<void> life) {
    _targetId = id;
    _targetLife = std::move(life);
    _hasTarget = true;
    return *this;
}

float Tween::FullDuration() const { return _delay + _duration * static_cast<float>(_loops < 0 ? 1 : _loops); }

// With delay 0.5, duration 2 and 3 loops, time 3 gives position 2.5: loop 1, 0.5 seconds in. Yoyo
// plays odd loops backwards and shows 1.5.
void Tween::Goto(double time, bool runCallbacks) {
    if (!TargetAlive()) return;
    double position = time - _delay;
    if (position < 0) {
        // Before its delay: a tween that already played shows its start again.
        if (_started) {
            _lastLoop = 0;
            OnRewind();
        }
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
    }
    bool finite = _loops > 0;
    double total = finite ? static_cast<double>(_duration) * _loops : 0;
    int loop = 0;
    double loopTime = position;
    if (_duration <= 0) {
        loop = finite ? _loops - 1 : 0;
        loopTime = 0;
    } else if (finite && position >= total - kEpsilon) {
        // At the very end, dividing would give a loop past the last one, so the end of the last
        // loop is pinned.
        loop = _loops - 1;
        loopTime = _duration;
    } else {
        loop = static_cast<int>(std::floor(position / _duration));
        loopTime = position - static_cast<double>(loop) * _duration;
    }
    // A loop boundary was crossed: finish the loop that ended, then start the next from its beginning.
    if (loop != _lastLoop && _loopType == LoopType::Restart) {
        if (loop > _lastLoop) ApplyTime(_duration, runCallbacks);
        OnRewind();
    }
    _lastLoop = loop;
    bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    // Without a duration only the final state counts: a yoyo with 2 loops ends on its start.
    double shown = _duration <= 0 ? (backwards ? 0 : 1) : (backwards ? _duration - loopTime : loopTime);
    if (_duration <= 0)
        Apply(shown > 0 ? 1.0f : 0.0f);
    else
        ApplyTime(shown, runCallbacks);
    if (_onUpdate && runCallbacks) _onUpdate();
}

bool Tween::Advance(double dt) {
    if (_killed) return true;
    if (!TargetAlive()) {
        _killed = true;
        return true;
    }
    if (_paused) return false;
    if (_ambient && _loops < 0 && _duration > 0 && AmbientMotion::Resting()) {
        double position = _elapsed - _delay;
        if (position >= 0) {
            // For duration 2 and 3 seconds elapsed the pass ends at 4. The epsilon keeps a tween
            // already waiting at 4 from aiming for 6.
            double passEnd = _delay + std::ceil(position / _duration - kEpsilon) * _duration;
            if (_elapsed + dt >= passEnd) {
                if (_elapsed < passEnd) {
                    _elapsed = passEnd;
                    Goto(_elapsed, true);
                }
                return _killed;
            }
        }
    }
    _elapsed += dt;
    Goto(_elapsed, true);
    // A callback run by Goto may have killed this tween.
    if (_killed) return true;
    if (_loops > 0 && _elapsed >= FullDuration() - kEpsilon) {
        Finish(true);
        return true;
    }
    return false;
}

void Tween::Finish(bool runCallbacks) {
    if (_killed) return;
    _completed = true;
    // Both flags are set before the callbacks, so a Kill or Complete from inside them returns at
    // once.
    _killed = true;
    if (runCallbacks && _onComplete && TargetAlive()) _onComplete();
    if (_onKill) _onKill();
}

void Tween::Complete(bool withCallbacks) {
    if (_killed) return;
    if (TargetAlive()) {
        int loops = _loops < 0 ? 1 : _loops;
        _elapsed = _delay + static_cast<double>(_duration) * loops;
        Goto(_elapsed, withCallbacks);
    }
    // OnComplete runs even without `withCallbacks`, which only governs what Goto triggers.
    Finish(true);
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) {
        Complete(false);
        return;
    }
    _killed = true;
    if (_onKill) _onKill();
}

} // namespace Engine
