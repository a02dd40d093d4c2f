#pragma once

#include "ads/IRewardedAdService.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {
class IDeviceInfo;
}
namespace Infrastructure {
struct ICoroutineRunner;
}

namespace TovaneAds {

class IAdsLoadingUI;

// The rewarded service the game uses: no internet gives the no-internet warning; a loaded
// ad shows at once; otherwise the waiting screen stays up until one loads (then it shows),
// the player closes it (after 2 s), or 5 s pass (the no-video warning).
class RewardedAdServiceUIDecorator final : public IRewardedAdService {
public:
    static constexpr float TimeUserCanSkipWaiting = 2;
    static constexpr float WaitMaxTime = 5;

    RewardedAdServiceUIDecorator(IRewardedAdService& rewardedAdService, Infrastructure::ICoroutineRunner& coroutineRunner,
                                 IAdsLoadingUI& loadingUI, const Engine::IDeviceInfo& device);

    void Initialize() override;
    bool RewardedVideoReady() const override;
    void Show(std::function<void()> rewardPlayer) override;
    bool Waiting() const { return _waitAdCoroutine != 0; }

private:
    void StopWaiting();
    Engine::Routine WaitForAdThenShow(std::function<void()> rewardPlayer);

    IRewardedAdService& _rewardedAdService;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    IAdsLoadingUI& _loadingUI;
    const Engine::IDeviceInfo& _device;
    Engine::RoutineHandle _waitAdCoroutine = 0;
};

} // namespace TovaneAds
