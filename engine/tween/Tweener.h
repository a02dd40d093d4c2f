/*
 * Animates one value through a getter, a setter and a blend function. Tween decides when: its
 * first Goto past the delay calls Startup, and each Apply then hands a blended value to the
 * setter.
 */
#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

// Tweens one value from what the getter reads at the start to `end`.
template <typename T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerp = std::function<T(const T&, const T&, float)>;

    Tweener(Getter getter, Setter setter, T end, float duration, Ease ease, Lerp lerp)
        : Tween(duration, ease), _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _lerp(std::move(lerp)) {}

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    // Runs once per tween, so loops restart from this same value.
    void Startup() override { _start = _getter(); }
    void Apply(float progress) override { _setter(_lerp(_start, _end, progress)); }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    Lerp _lerp;
};

} // namespace Engine
