#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace Engine {

// Tweens and callbacks on one timeline. Append puts a tween after everything so far,
// Join starts it with the previous appended or joined one, Insert at a given time.
// A tween added to a sequence is played by it, not on its own.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    std::size_t Count() const { return _items.size(); }

protected:
    void Apply(float progress) override;
    void ApplyTime(double loopTime, bool runCallbacks) override;
    void OnRewind() override;

private:
    struct Item {
        double start;
        TweenPtr tween;
    };
    struct Callback {
        double time;
        std::function<void()> action;
    };
    void Adopt(const TweenPtr& tween);
    void Extend(double end);

    std::vector<Item> _items;
    std::vector<Callback> _callbacks;
    double _lastStart = 0;
    double _position = -1;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace Engine
