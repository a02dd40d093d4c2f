#pragma once

namespace TovaneAds {

// What the local network does with a load request.
enum class LocalAdFill {
    Ok,   // loads after a short delay
    Slow, // loads, but only after the waiting screen has come up
    Fail, // never loads (no fill)
};

struct LocalAdNetworkOptions {
    LocalAdFill Fill = LocalAdFill::Ok;
    // Call back from a worker thread, as the mobile SDK does; off: from the main thread's
    // frame, and the game runs on one thread.
    bool WorkerThread = true;
    // Simulated time (headless runs and tests): each tick waits until the worker has
    // called back everything due by then, so a run repeats exactly. A window's real-time
    // loop turns it off and never waits.
    bool Lockstep = true;
};

} // namespace TovaneAds
