#pragma once

namespace Engine {

// Whether the endless idle loops of a screen play: a sway, a glow, drifting clouds, a
// hand showing what to do. Once nobody has touched the game for `RestAfter` seconds of
// real time they come to rest, each at the end of the pass it is in (where a loop starts
// and ends alike), and they play on from there at the next touch, so a game left alone
// draws nothing and a game being played still moves. Looping animator states and tweens
// marked ambient ask `Resting()`; one-off effects always play to their end.
class AmbientMotion {
public:
    static constexpr double DefaultRestAfter = 10;

    // The current engine context's; false when there is none.
    static bool Resting();

    // The player did something (a touch, a key, the window coming back) at `realtime`.
    void NoteInput(double realtime);
    // Time moved on to `realtime` (seconds since start-up, unscaled).
    void Advance(double realtime);
    bool IsResting() const { return _resting; }
    // Zero or less: the loops never rest.
    void SetRestAfter(double seconds) { _restAfter = seconds; }
    double RestAfter() const { return _restAfter; }

private:
    double _restAfter = DefaultRestAfter;
    double _lastInput = 0;
    bool _resting = false;
};

} // namespace Engine
