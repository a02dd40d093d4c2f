#pragma once

namespace Sim {

// How long the bot's player takes for each thing they do, in seconds of game time (the
// game's own animations and delays run inside these). Chosen to match a player who
// knows what to do next; only the share of waiting depends on them. Whole half seconds,
// so that they fit the simulator's frames.
struct PlayerPace {
    static constexpr double Tap = 0.5;     // one tap on a selected generator
    static constexpr double Select = 0.5;  // the tap that selects an item
    static constexpr double Merge = 1.0;   // drag one item onto its twin (the merge animation ends within it)
    static constexpr double Collect = 0.5; // the tap on a selected resource item
    static constexpr double Claim = 1.0;   // press an order's claim button (its view leaves while the player goes on)
    static constexpr double Sell = 1.5;    // read the panel, press sell
    static constexpr double Window = 2.0;  // read a window before pressing its button
    static constexpr double Screen = 1.5;  // a screen change
    static constexpr double Landing = 2.0; // at most, for an item to land before it is picked up
};

} // namespace Sim
