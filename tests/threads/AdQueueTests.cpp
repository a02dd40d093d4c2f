// The local ad network calls back from its worker thread, as the mobile SDK does; the
// callbacks reach the game only through the mutex-guarded queue the main thread drains.
// Run under ThreadSanitizer in CI.

#include "ads/ILocalAdPresenter.h"
#include "ads/LocalAdNetwork.h"
#include "ads/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Finishes each ad it is asked to show at once, watched or not as told.
class InstantPresenter final : public TovaneAds::ILocalAdPresenter {
public:
    bool watch = true;
    int presented = 0;
    void Present(TovaneAds::AdFormat, bool, std::function<void(bool)> onFinished) override {
        ++presented;
        onFinished(watch);
    }
    bool IsPresenting() const override { return false; }
};

// The main thread's side: the network's clock ticks and the queue drains, frame by frame,
// until `done` or a wall-clock limit.
void RunFrames(TovaneAds::LocalAdNetwork& network, TovaneAds::MainThreadQueue& queue, double& now,
               const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        now += 1.0 / 60;
        network.Tick(now);
        queue.RunPending();
        std::this_thread::yield();
    }
}

} // namespace

TEST(AdQueue, WorkFromManyThreadsRunsOnceEachInOrderOnTheMainThread) {
    TovaneAds::MainThreadQueue queue;
    constexpr int Producers = 4;
    constexpr int Each = 2000;
    std::vector<int> last(Producers, -1);
    std::vector<int> count(Producers, 0);
    bool inOrder = true;
    std::thread::id main = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < Producers; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < Each; ++i)
                queue.Enqueue([&, p, i] {
                    if (std::this_thread::get_id() != main) ++offMain;
                    if (i != last[p] + 1) inOrder = false;
                    last[p] = i;
                    ++count[p];
                });
        });
    int total = 0;
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (total < Producers * Each && std::chrono::steady_clock::now() < limit) total += static_cast<int>(queue.RunPending());
    for (auto& producer : producers) producer.join();
    total += static_cast<int>(queue.RunPending());
    EXPECT_EQ(total, Producers * Each);
    for (int p = 0; p < Producers; ++p) EXPECT_EQ(count[p], Each);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(AdQueue, WorkQueuedWhileDrainingWaitsForTheNextDrain) {
    TovaneAds::MainThreadQueue queue;
    int ran = 0;
    queue.Enqueue([&] {
        ++ran;
        queue.Enqueue([&] { ++ran; });
    });
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(ran, 2);
}

// A callback that throws is the frame's error; the ones after it run at the next drain.
TEST(AdQueue, WorkAfterAThrowingOneWaitsForTheNextDrain) {
    TovaneAds::MainThreadQueue queue;
    std::vector<int> ran;
    queue.Enqueue([&] { ran.push_back(1); });
    queue.Enqueue([] { throw std::runtime_error("planted"); });
    queue.Enqueue([&] { ran.push_back(3); });
    queue.Enqueue([&] { ran.push_back(4); });
    EXPECT_THROW(queue.RunPending(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<int>{1});
    queue.Enqueue([&] { ran.push_back(5); });
    EXPECT_EQ(queue.RunPending(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
}

// Loaded, shown, rewarded, closed: every callback comes on the worker and is handed over.
TEST(AdQueue, TheLocalNetworkCallsBackOnItsWorkerThroughTheQueue) {
    TovaneAds::MainThreadQueue queue;
    InstantPresenter presenter;
    TovaneAds::LocalAdNetwork network({TovaneAds::LocalAdFill::Ok, true, false});
    ASSERT_TRUE(network.UsesWorkerThread());
    network.SetPresenter(&presenter);
    std::thread::id main = std::this_thread::get_id();
    std::atomic<int> onMain{0};
    std::vector<std::string> seen; // main thread only
    auto handOver = [&](const std::string& name) {
        return [&, name] {
            if (std::this_thread::get_id() != main) ++onMain; // counts calls off the main thread
            queue.Enqueue([&seen, name] { seen.push_back(name); });
        };
    };
    TovaneAds::AdEvents events;
    events.Loaded = handOver("loaded");
    events.Opening = handOver("opening");
    events.EarnedReward = handOver("reward");
    events.Closed = handOver("closed");
    auto ad = network.CreateAd(TovaneAds::AdFormat::Rewarded, "test", events);
    double now = 0;
    ad->Load();
    RunFrames(network, queue, now, [&] { return ad->IsLoaded() && !seen.empty(); });
    ASSERT_EQ(seen, std::vector<std::string>{"loaded"});
    EXPECT_GE(now, TovaneAds::LocalAdNetwork::LoadSeconds);
    ad->Show();
    RunFrames(network, queue, now, [&] { return seen.size() == 4; });
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(onMain.load(), 4) << "each callback came from the worker thread";
    EXPECT_FALSE(ad->IsLoaded());
}

// Simulated time: each tick returns only once the worker has called back what was due.
TEST(AdQueue, InLockstepATickWaitsForWhatIsDue) {
    TovaneAds::MainThreadQueue queue;
    TovaneAds::LocalAdNetwork network({TovaneAds::LocalAdFill::Fail, true, true});
    std::atomic<int> failed{0};
    TovaneAds::AdEvents events;
    events.FailedToLoad = [&](const std::string&) { queue.Enqueue([&] { ++failed; }); };
    auto ad = network.CreateAd(TovaneAds::AdFormat::Rewarded, "test", events);
    ad->Load();
    network.Tick(TovaneAds::LocalAdNetwork::FailSeconds - 0.01);
    queue.RunPending();
    EXPECT_EQ(failed.load(), 0);
    network.Tick(TovaneAds::LocalAdNetwork::FailSeconds);
    queue.RunPending();
    EXPECT_EQ(failed.load(), 1) << "due at this tick, so handed over by its end";
}

// Destroyed ads and a destroyed network call nothing back, even with work pending.
TEST(AdQueue, NothingCallsBackOnceDestroyed) {
    TovaneAds::MainThreadQueue queue;
    std::atomic<int> calls{0};
    TovaneAds::AdEvents events;
    events.Loaded = [&] { queue.Enqueue([&] { ++calls; }); };
    std::unique_ptr<TovaneAds::IMobileAd> kept;
    {
        TovaneAds::LocalAdNetwork network({TovaneAds::LocalAdFill::Ok, true, true});
        auto destroyed = network.CreateAd(TovaneAds::AdFormat::Rewarded, "a", events);
        destroyed->Load();
        destroyed->Destroy();
        kept = network.CreateAd(TovaneAds::AdFormat::Rewarded, "b", events);
        kept->Load();
        double now = 0;
        RunFrames(network, queue, now, [&] { return now > TovaneAds::LocalAdNetwork::LoadSeconds + 0.5; });
        EXPECT_EQ(calls.load(), 1) << "only the ad that was not destroyed";
        kept->Load();
        kept->Show();
    }
    // The network has gone with a load pending; the ad it made is inert.
    kept->Load();
    kept->Show();
    EXPECT_FALSE(kept->IsLoaded());
    queue.RunPending();
    EXPECT_EQ(calls.load(), 1);
}
