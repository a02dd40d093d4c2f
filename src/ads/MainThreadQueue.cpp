#include "ads/MainThreadQueue.h"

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
    for (auto& work : batch) work();
    return batch.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

} // namespace TovaneAds
