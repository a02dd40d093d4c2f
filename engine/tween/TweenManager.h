#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

// Plays every tween that is not inside a sequence. Each engine context has one; its
// application advances it once per frame, after time moves and before the scene's updates.
class TweenManager {
public:
    // The current engine context's.
    static TweenManager& Instance();

    void Add(const TweenPtr& tween);
    void Remove(const Tween* tween);
    void Update(double deltaTime, double unscaledDeltaTime);

    // Every tween whose target id is `target`; returns how many.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;

private:
    std::vector<TweenPtr> _tweens;
};

} // namespace Engine
