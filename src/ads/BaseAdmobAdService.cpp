/*
 * Runs the load cycle shared by the ad formats: destroy the old ad, create a new one, and on
 * failure wait and repeat. Subclasses own the ad object and wrap its callbacks here; a counter
 * shared with the wrappers tells which ad a callback belongs to.
 */
#include "ads/BaseAdmobAdService.h"

#include "ads/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "infrastructure/registry/ICoroutineRunner.h"

namespace TovaneAds {

BaseAdmobAdService::BaseAdmobAdService(std::string id, Infrastructure::ICoroutineRunner& coroutineRunner, IMobileAdsSdk& sdk,
                                       MainThreadQueue& mainThread)
    : _id(std::move(id)), _coroutineRunner(coroutineRunner), _sdk(sdk), _mainThread(mainThread) {}

BaseAdmobAdService::~BaseAdmobAdService() = default;

void BaseAdmobAdService::InitializeAd() {
    DestroyOldAdIfExists();
    CreateNewAd();
}

void BaseAdmobAdService::HandleAdLoaded() {
    StopDelayedRequest();
    Engine::Log::Info("ads: " + _id + " loaded");
}

void BaseAdmobAdService::HandleAdFailedToLoad(const std::string& reason) {
    Engine::Log::Info("ads: " + _id + " failed to load (" + reason + "); again in 20 s");
    // Keeps one retry at a time: a second failure restarts the wait instead of adding another.
    StopDelayedRequest();
    _coroutineDelayRequest = _coroutineRunner.StartCoroutine(DelayRequest());
}

void BaseAdmobAdService::StopDelayedRequest() {
    if (_coroutineDelayRequest == 0) return;
    _coroutineRunner.StopCoroutine(_coroutineDelayRequest);
    _coroutineDelayRequest = 0;
}

Engine::Routine BaseAdmobAdService::DelayRequest() {
    co_await Engine::WaitForSecondsRealtime{RequestDelay};
    // The wait is over, so the handle is cleared before the reload; a later stop then does not
    // target this finished routine.
    _coroutineDelayRequest = 0;
    InitializeAd();
}

void BaseAdmobAdService::NextAd() { ++*_currentAd; }

std::function<void()> BaseAdmobAdService::OnMainThread(std::function<void()> handler) {
    // The number is fixed here, at wrapping. An ad wrapped as 3 has its queued callbacks skipped
    // once NextAd makes the counter 4, and lock() yields null once the service is gone.
    std::weak_ptr<int> current = _currentAd;
    int ad = *_currentAd;
    MainThreadQueue* queue = &_mainThread;
    return [queue, current, ad, handler = std::move(handler)] {
        queue->Enqueue([current, ad, handler] {
            auto now = current.lock();
            if (now && *now == ad) handler();
        });
    };
}

std::function<void(const std::string&)>
BaseAdmobAdService::OnMainThreadWithReason(std::function<void(const std::string&)> handler) {
    std::weak_ptr<int> current = _currentAd;
    int ad = *_currentAd;
    MainThreadQueue* queue = &_mainThread;
    return [queue, current, ad, handler = std::move(handler)](const std::string& reason) {
        // `reason` is copied, since the caller's string may be gone when the queue runs.
        queue->Enqueue([current, ad, handler, reason] {
            auto now = current.lock();
            if (now && *now == ad) handler(reason);
        });
    };
}

} // namespace TovaneAds
