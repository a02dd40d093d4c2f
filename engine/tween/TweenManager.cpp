/*
 * Owns the list of tweens that play on their own and advances them with scaled or unscaled time.
 * Tween callbacks may add, adopt or kill tweens at any point, so the loops that can run them go
 * over a copy or a separate list, and killed tweens are erased only afterwards.
 */
#include "engine/tween/TweenManager.h"

#include "engine/app/EngineContext.h"

#include <algorithm>

namespace Engine {

TweenManager& TweenManager::Instance() { return EngineContext::Current().GetTweens(); }

void TweenManager::Add(const TweenPtr& tween) { _tweens.push_back(tween); }

void TweenManager::Remove(const Tween* tween) {
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [tween](const TweenPtr& t) { return t.get() == tween; }),
                  _tweens.end());
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    // Tweens made by callbacks during this pass start with the next one.
    std::vector<TweenPtr> playing = _tweens;
    for (const TweenPtr& tween : playing) {
        // An earlier tween's callback may have put this one into a sequence during the pass.
        if (tween->InSequence()) continue;
        tween->Advance(tween->Unscaled() ? unscaledDeltaTime : deltaTime);
    }
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return !t->IsActive(); }),
                  _tweens.end());
}

int TweenManager::Kill(const void* target, bool complete) {
    // Collected first because Kill runs callbacks that may change _tweens while it would be
    // iterated.
    std::vector<TweenPtr> matching;
    for (const TweenPtr& tween : _tweens)
        if (tween->IsActive() && tween->TargetId() == target) matching.push_back(tween);
    for (const TweenPtr& tween : matching) tween->Kill(complete);
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return !t->IsActive(); }),
                  _tweens.end());
    return static_cast<int>(matching.size());
}

void TweenManager::KillAll(bool complete) {
    // Tweens that callbacks create while this runs land in the emptied list and survive.
    std::vector<TweenPtr> all = std::move(_tweens);
    _tweens.clear();
    for (const TweenPtr& tween : all) tween->Kill(complete);
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [target](const TweenPtr& t) { return t->IsActive() && t->TargetId() == target; });
}

// Killed tweens may wait in the list until the next sweep, so they are filtered out. A sequence
// counts as one, whatever it holds.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->IsActive(); }));
}

} // namespace Engine
