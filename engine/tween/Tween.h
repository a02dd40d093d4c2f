#pragma once

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

enum class LoopType { Restart, Yoyo };

class Sequence;

// A timed animation of values, advanced by game time each frame once created. Its
// values are read when it starts (after its delay), not when it is made. It dies with
// its target: once the target object is destroyed it stops without callbacks.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        _delay = seconds < 0 ? 0 : seconds;
        return *this;
    }
    // `loops` plays of the tween; -1 repeats forever. Yoyo plays every other loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> callback) {
        _onUpdate = std::move(callback);
        return *this;
    }
    Tween& OnKill(std::function<void()> callback) {
        _onKill = std::move(callback);
        return *this;
    }
    // Advanced by real time, not game time (keeps playing while the game is paused).
    Tween& SetUnscaled(bool unscaled) {
        _unscaled = unscaled;
        return *this;
    }
    // An endless loop that is an idle motion: while the ambient motion rests (AmbientMotion)
    // it plays to the end of the pass it is in and waits there.
    Tween& SetAmbient(bool ambient) {
        _ambient = ambient;
        return *this;
    }
    // Ties the tween to an object's life; `id` is what Tweens::Kill(target) matches.
    Tween& SetTarget(const void* id, std::weak_ptr<void> life);
    template <typename T>
    Tween& SetTarget(const T& target) {
        return SetTarget(&target, target.Life());
    }

    // Stops the tween. With `complete` it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end and calls OnComplete (sequence callbacks only with `withCallbacks`).
    void Complete(bool withCallbacks = false);
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    bool IsComplete() const { return _completed; }
    bool InSequence() const { return _owner != nullptr; }
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    Ease GetEase() const { return _ease; }
    LoopType GetLoopType() const { return _loopType; }
    const void* TargetId() const { return _targetId; }
    bool TargetAlive() const { return !_hasTarget || !_targetLife.expired(); }
    bool Unscaled() const { return _unscaled; }
    bool Ambient() const { return _ambient; }
    // Seconds since creation (the delay included).
    double Elapsed() const { return _elapsed; }
    // Delay plus every loop; infinite loops count once.
    float FullDuration() const;

    // Manager and sequences only: advances by `dt`; true when the tween is finished.
    bool Advance(double dt);
    // Shows the state at `time` seconds since the tween's own start (its delay included).
    void Goto(double time, bool runCallbacks);

protected:
    Tween(float duration, Ease ease);

    // Reads the start values.
    virtual void Startup() {}
    // Shows the tween at eased progress `progress` of one loop.
    virtual void Apply(float progress) = 0;
    // Sequences show their children at `time` seconds into one loop instead.
    virtual void ApplyTime(double loopTime, bool runCallbacks) {
        Apply(Easing::Evaluate(_ease, _duration > 0 ? static_cast<float>(loopTime / _duration) : 1));
    }
    // Shows the start again and forgets the progress (loops restart, replays).
    virtual void OnRewind() { Apply(0); }

    float _duration;

private:
    friend class Sequence;
    void Finish(bool runCallbacks);

    Ease _ease;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    double _elapsed = 0;
    int _lastLoop = 0;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _paused = false;
    bool _unscaled = false;
    bool _ambient = false;
    bool _hasTarget = false;
    const void* _targetId = nullptr;
    std::weak_ptr<void> _targetLife;
    Sequence* _owner = nullptr;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    std::function<void()> _onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace Engine
