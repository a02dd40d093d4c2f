#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace TovaneAds {

// Work handed to the main thread from whichever thread the ad network calls back on.
// Producers and the draining main thread share the list only under the mutex; the work
// itself runs on the main thread, outside the lock, so it may queue more.
class MainThreadQueue {
public:
    // Any thread.
    void Enqueue(std::function<void()> work);
    // Main thread, once per frame before anything else: runs what was queued before the
    // call, oldest first; work queued meanwhile waits for the next call. Returns how many ran.
    // Work that throws is gone; the error goes on up, and the work after it waits for the
    // next call.
    std::size_t RunPending();
    std::size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _pending;
};

} // namespace TovaneAds
