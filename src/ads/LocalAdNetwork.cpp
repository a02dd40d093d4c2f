/*
 * Simulates an ad network on one clock and one queue of timed work. Tick advances the clock; due
 * work then runs on the worker thread, or inside Tick when there is none. An ad's Load posts a
 * timed result, and its Show posts the opening, hands the ad to the presenter, and posts any
 * reward and the closing when the presenter reports back. The network owns Shared and the ads hold
 * it weakly, so an ad that outlives the network does nothing more.
 */
#include "ads/LocalAdNetwork.h"

#include "ads/ILocalAdPresenter.h"
#include "engine/log/Log.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>

namespace TovaneAds {

// The fields are guarded by `mutex`. Work runs with it released, because work may call Post, which
// locks it again.
struct LocalAdNetwork::Shared {
    std::mutex mutex;
    // `wake` tells the worker that time, work or stopping changed; `idle` tells a waiting Tick
    // that nothing due is left.
    std::condition_variable wake;
    std::condition_variable idle;
    double now = 0;
    bool stopping = false;
    // The worker is running a piece of work.
    bool busy = false;
    // Due time -> work; work of equal times keeps the order it was posted in.
    std::multimap<double, std::function<void()>> timers;
    ILocalAdPresenter* presenter = nullptr;
    bool pauseOnBackground = false;

    void Post(double delay, std::function<void()> work) {
        {
            std::lock_guard lock(mutex);
            // The due time counts from the last Tick, not from real time: with `now` at 10, a
            // delay of 2 is due at 12 and waits for a Tick of 12 or more.
            timers.emplace(now + delay, std::move(work));
        }
        wake.notify_one();
    }

    bool AnyDue() const { return !timers.empty() && timers.begin()->first <= now; }

    // Takes the earliest work that is due, if any. Caller holds the lock.
    bool TakeDue(std::function<void()>& work) {
        if (timers.empty() || timers.begin()->first > now) return false;
        work = std::move(timers.begin()->second);
        timers.erase(timers.begin());
        return true;
    }
};

namespace {

double LoadDelay(LocalAdFill fill) {
    switch (fill) {
    case LocalAdFill::Ok: return LocalAdNetwork::LoadSeconds;
    case LocalAdFill::Slow: return LocalAdNetwork::SlowLoadSeconds;
    case LocalAdFill::Fail: return LocalAdNetwork::FailSeconds;
    }
    return LocalAdNetwork::LoadSeconds;
}

// One ad object. Its state is shared with the work the network has posted for it, which
// may run on the worker thread, so every field is read and written under its mutex and
// callbacks are copied out and called without it.
class LocalAd final : public IMobileAd {
public:
    LocalAd(std::weak_ptr<LocalAdNetwork::Shared> network, AdFormat format, LocalAdFill fill, AdEvents events)
        : _network(std::move(network)), _format(format), _fill(fill), _state(std::make_shared<State>()) {
        _state->events = std::move(events);
    }
    ~LocalAd() override { Destroy(); }

    void Load() override {
        auto network = _network.lock();
        if (!network) return;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->destroyed || _state->loading || _state->loaded || _state->showing) return;
            _state->loading = true;
        }
        // The work holds the state, not the ad, so it can run after the ad object is gone and then
        // finds `destroyed` set.
        network->Post(LoadDelay(_fill), [state = _state, fill = _fill] {
            std::function<void()> loaded;
            std::function<void(const std::string&)> failed;
            {
                std::lock_guard lock(state->mutex);
                if (state->destroyed) return;
                state->loading = false;
                if (fill == LocalAdFill::Fail)
                    failed = state->events.FailedToLoad;
                else {
                    state->loaded = true;
                    loaded = state->events.Loaded;
                }
            }
            if (failed) failed("No fill");
            if (loaded) loaded();
        });
    }

    bool IsLoaded() const override {
        std::lock_guard lock(_state->mutex);
        return _state->loaded && !_state->destroyed;
    }

    void Show() override {
        auto network = _network.lock();
        if (!network) return;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->destroyed || !_state->loaded) return;
            // A load is good for one showing; a second Show before the next load is refused.
            _state->loaded = false;
            _state->showing = true;
        }
        // Posted before the presenter is called, so Opening stays ahead of Closed even if the
        // presenter finishes at once.
        network->Post(0, Calling(&AdEvents::Opening));
        std::weak_ptr<LocalAdNetwork::Shared> weakNetwork = network;
        auto finished = [weakNetwork, state = _state, format = _format](bool watchedToEnd) {
            auto network = weakNetwork.lock();
            if (!network) return;
            {
                std::lock_guard lock(state->mutex);
                state->showing = false;
            }
            // Reward before closing: AdmobRewardedAdCoreService forgets its reward on Closed, so
            // the other order would lose it.
            if (watchedToEnd && format == AdFormat::Rewarded) network->Post(0, Calling(state, &AdEvents::EarnedReward));
            network->Post(0, Calling(state, &AdEvents::Closed));
        };
        ILocalAdPresenter* presenter = nullptr;
        bool pauseOnBackground = false;
        {
            // Copied out so that Present runs without the lock; `finished` may be called from
            // inside it and posts work, which locks again.
            std::lock_guard lock(network->mutex);
            presenter = network->presenter;
            pauseOnBackground = network->pauseOnBackground;
        }
        if (!presenter) {
            Engine::Log::Warning("ad network: nowhere to show the ad; it closes unwatched");
            finished(false);
            return;
        }
        presenter->Present(_format, pauseOnBackground, finished);
    }

    void Destroy() override {
        std::lock_guard lock(_state->mutex);
        // Work already posted still holds the state, so the flag stops it, while the callbacks and
        // what they captured are released now.
        _state->destroyed = true;
        _state->events = AdEvents();
    }

private:
    struct State {
        std::mutex mutex;
        AdEvents events;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        bool destroyed = false;
    };

    std::function<void()> Calling(std::function<void()> AdEvents::*event) const { return Calling(_state, event); }
    // Looks the callback up when the work runs, not when it is posted, so a Destroy in between
    // suppresses it.
    static std::function<void()> Calling(std::shared_ptr<State> state, std::function<void()> AdEvents::*event) {
        return [state, event] {
            std::function<void()> callback;
            {
                std::lock_guard lock(state->mutex);
                if (state->destroyed) return;
                callback = state->events.*event;
            }
            if (callback) callback();
        };
    }

    std::weak_ptr<LocalAdNetwork::Shared> _network;
    AdFormat _format;
    LocalAdFill _fill;
    std::shared_ptr<State> _state;
};

} // namespace

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkOptions options) : _options(options), _shared(std::make_shared<Shared>()) {
#if DUSTLANTERN_THREADS
    _usesWorker = options.WorkerThread;
    if (_usesWorker) _worker = std::thread([this] { RunWorker(); });
#else
    if (options.WorkerThread) Engine::Log::Info("ad network: built without threads; callbacks come on the main thread");
#endif
}

LocalAdNetwork::~LocalAdNetwork() {
    {
        std::lock_guard lock(_shared->mutex);
        _shared->stopping = true;
        _shared->presenter = nullptr;
    }
    _shared->wake.notify_all();
#if DUSTLANTERN_THREADS
    // The worker finishes only the piece of work it is running; the rest of the queue is dropped.
    // The join must come before the members it uses go away.
    if (_worker.joinable()) _worker.join();
#endif
}

void LocalAdNetwork::RunWorker() {
    std::unique_lock lock(_shared->mutex);
    while (!_shared->stopping) {
        std::function<void()> work;
        if (_shared->TakeDue(work)) {
            // Covers the time the lock is released; without it a lockstep Tick could see nothing
            // due and return while the work is still running.
            _shared->busy = true;
            lock.unlock();
            work();
            lock.lock();
            _shared->busy = false;
            continue;
        }
        _shared->idle.notify_all();
        // The lock is held from the check to the wait, so no wake is missed, and a false wake only
        // repeats the check.
        _shared->wake.wait(lock);
    }
}

void LocalAdNetwork::SetPresenter(ILocalAdPresenter* presenter) {
    std::lock_guard lock(_shared->mutex);
    _shared->presenter = presenter;
}

void LocalAdNetwork::Tick(double now) {
    {
        std::lock_guard lock(_shared->mutex);
        // The clock never goes back: a Tick of 3 after one of 5 leaves it at 5.
        if (now > _shared->now) _shared->now = now;
    }
    if (_usesWorker) {
        _shared->wake.notify_one();
        if (_options.Lockstep) {
            std::unique_lock lock(_shared->mutex);
            // Unless the network is stopping, due work has run and made its callbacks before Tick
            // returns.
            _shared->idle.wait(lock, [this] { return _shared->stopping || (!_shared->busy && !_shared->AnyDue()); });
        }
        return;
    }
    // Work posted without delay by other work is due at the same `now`, so it runs in this same
    // Tick.
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(_shared->mutex);
            if (!_shared->TakeDue(work)) return;
        }
        work();
    }
}

void LocalAdNetwork::SetPauseOnBackground(bool pause) {
    std::lock_guard lock(_shared->mutex);
    _shared->pauseOnBackground = pause;
}

void LocalAdNetwork::SetRequestConfiguration(std::vector<std::string> testDeviceIds) {
    Engine::Log::Info("ad network: " + std::to_string(testDeviceIds.size()) + " test devices");
}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    Engine::Log::Info(std::string("ad network: initialise (callbacks on ") +
                      (_usesWorker ? "a worker thread" : "the main thread") + ")");
    _shared->Post(InitializeSeconds, std::move(onComplete));
}

std::unique_ptr<IMobileAd> LocalAdNetwork::CreateAd(AdFormat format, const std::string& unitId, AdEvents events) {
    Engine::Log::Info("ad network: new " + std::string(format == AdFormat::Rewarded ? "rewarded" : "interstitial") + " ad for " +
                      unitId);
    return std::make_unique<LocalAd>(_shared, format, _options.Fill, std::move(events));
}

} // namespace TovaneAds
