/*
 * Collects callbacks under a mutex and runs them in batches on whichever thread drains the list.
 */
#include "ads/MainThreadQueue.h"

#include <iterator>
#include <utility>

namespace TovaneAds {

void MainThreadQueue::Enqueue(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    std::size_t ran = 0;
    try {
        for (; ran < batch.size(); ++ran) batch[ran]();
    } catch (...) {
        // The rest waits for the next frame, ahead of anything queued since.
        std::lock_guard lock(_mutex);
        // If the third of five throws, ran is 2 and entries 3 and 4 of the batch go back to the
        // front; the + 1 skips the one that threw.
        _pending.insert(_pending.begin(), std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(ran) + 1),
                        std::make_move_iterator(batch.end()));
        throw;
    }
    return ran;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

} // namespace TovaneAds
