#include "src/shop/ShopSession.h"

#include "ads/IRewardedAdService.h"
#include "ads/LocalAdNetwork.h"
#include "services/resources/EnergyProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/ads/LocalAdScreen.h"
#include "ui/ads/LocalAdScreenPresenter.h"
#include "ui/windows/WindowEnergyOut.h"

#include <thread>

using namespace Tests;

namespace {

// Rewarded ads the way the player meets them: the energy window's advertisement button.
class RewardedAds : public ShopSession {
protected:
    int Energy() { return Service<Services::IResourcesStorageService>().Value<Services::EnergyProgress>(); }
    bool AdOnScreen() { return Bootstrap().AdScreens().IsPresenting(); }
    TovaneAds::IRewardedAdService& Ads() { return Service<TovaneAds::IRewardedAdService>(); }

    void AskForEnergyByAd() {
        if (!TopmostIs<UI::WindowEnergyOut>()) {
            // Let a closing window finish first: taps are locked while it animates.
            RunSeconds(0.5);
            Tap("energy");
            RunSeconds(0.5);
        }
        Tap("buy-energy-ad");
    }
    // Watches the ad on screen to its end and closes it.
    void WatchToTheEnd() {
        ASSERT_TRUE(AdOnScreen());
        RunSeconds(UI::LocalAdScreen::RewardedSeconds + 0.1);
        Tap("ad-close");
        RunSeconds(0.1);
    }
};

} // namespace

TEST_F(RewardedAds, ALoadedAdShowsAtOncePaysWhenWatchedAndLoadsAgain) {
    Start();
    ASSERT_TRUE(Ads().RewardedVideoReady());
    AskForEnergyByAd();
    EXPECT_TRUE(AdOnScreen());
    EXPECT_FALSE(Waiting());
    RunSeconds(2);
    EXPECT_FALSE(Shown("ad-close")) << "the close button comes once the countdown has run out";
    EXPECT_EQ(Energy(), 100);
    WatchToTheEnd();
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(Energy(), 130);
    EXPECT_EQ(SavedBalances().Energy, 130);
    EXPECT_EQ(Topmost(), nullptr) << "the energy window closes after the purchase";
    EXPECT_FALSE(Ads().RewardedVideoReady()) << "the shown ad is gone";
    RunSeconds(TovaneAds::LocalAdNetwork::LoadSeconds + 0.2);
    EXPECT_TRUE(Ads().RewardedVideoReady()) << "a new one is loaded after each showing";
}

// The back key leaves the ad early: nothing is paid, and the window under it stays.
TEST_F(RewardedAds, AnAdLeftEarlyPaysNothing) {
    Start();
    AskForEnergyByAd();
    RunSeconds(1);
    BackKey();
    RunSeconds(0.2);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(Energy(), 100);
    EXPECT_NE(TopmostIs<UI::WindowEnergyOut>(), nullptr) << "the back key was the ad's, not the window's";
}

// Slow ads: the one shown first loads while the game starts; the next one only 4 s after it
// closed, so a tap right away waits for it on the waiting screen, which closes as it shows.
TEST_F(RewardedAds, AnAdThatLoadsWhileWaitingShowsAndTheWaitingScreenCloses) {
    outside.Ads.Fill = TovaneAds::LocalAdFill::Slow;
    Start();
    RunSeconds(TovaneAds::LocalAdNetwork::SlowLoadSeconds);
    AskForEnergyByAd();
    WatchToTheEnd();
    EXPECT_EQ(Energy(), 130);

    // The next ad loads 4 s after the last one closed, about 3 s after this tap.
    AskForEnergyByAd();
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(AdOnScreen());
    RunSeconds(2.5);
    EXPECT_TRUE(Waiting());
    RunSeconds(0.8);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(AdOnScreen());
    WatchToTheEnd();
    EXPECT_EQ(Energy(), 160);
    RunSeconds(2);
    EXPECT_FALSE(Warned(UI::WarningType::NoVideo)) << "the ad came in time";
}

TEST_F(RewardedAds, NoAdWithinFiveSecondsIsTheNoVideoWarning) {
    outside.Ads.Fill = TovaneAds::LocalAdFill::Fail;
    Start();
    AskForEnergyByAd();
    EXPECT_TRUE(Waiting());
    RunSeconds(1.5);
    EXPECT_FALSE(Shown("waiting-close")) << "closable only after 2 s";
    RunSeconds(1);
    EXPECT_TRUE(Shown("waiting-close"));
    RunSeconds(2.2);
    EXPECT_TRUE(Waiting());
    RunSeconds(0.6);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(Warned(UI::WarningType::NoVideo));
    EXPECT_EQ(Energy(), 100);
}

// Closed by the player, the wait ends: an ad that loads later is not shown.
TEST_F(RewardedAds, AWaitClosedByThePlayerShowsNoLaterAd) {
    outside.Ads.Fill = TovaneAds::LocalAdFill::Slow;
    Start();
    RunSeconds(TovaneAds::LocalAdNetwork::SlowLoadSeconds);
    AskForEnergyByAd();
    WatchToTheEnd();
    AskForEnergyByAd();
    RunSeconds(2.2);
    Tap("waiting-close");
    RunSeconds(0.2);
    EXPECT_FALSE(Waiting());
    RunSeconds(3);
    EXPECT_TRUE(Ads().RewardedVideoReady());
    EXPECT_FALSE(AdOnScreen());
    EXPECT_FALSE(Warned(UI::WarningType::NoVideo));
    EXPECT_EQ(Energy(), 130);
}

// A second request while waiting replaces the first one's reward.
TEST_F(RewardedAds, ASecondRequestWhileWaitingReplacesTheFirst) {
    outside.Ads.Fill = TovaneAds::LocalAdFill::Slow;
    Start();
    RunSeconds(TovaneAds::LocalAdNetwork::SlowLoadSeconds);
    Ads().Show([] {});
    WatchToTheEnd();
    int first = 0, second = 0;
    Ads().Show([&] { ++first; });
    RunSeconds(1);
    Ads().Show([&] { ++second; });
    EXPECT_TRUE(Waiting());
    RunSeconds(TovaneAds::LocalAdNetwork::SlowLoadSeconds);
    WatchToTheEnd();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardedAds, WithoutInternetNoAdIsAskedFor) {
    Start();
    device.ForceOffline(true);
    AskForEnergyByAd();
    RunSeconds(0.5);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(Warned(UI::WarningType::NoInternet));
    EXPECT_EQ(Energy(), 100);
}

// A failing load is asked again every 20 s, for as long as it fails.
TEST_F(RewardedAds, AFailedLoadIsRetriedEveryTwentySeconds) {
    outside.Ads.Fill = TovaneAds::LocalAdFill::Fail;
    Start();
    std::size_t before = Logged("ad network: new rewarded ad");
    EXPECT_EQ(before, 1u);
    RunSeconds(61);
    EXPECT_EQ(Logged("ad network: new rewarded ad"), before + 3);
    EXPECT_FALSE(Ads().RewardedVideoReady());
}

// With the worker thread the callbacks come from another thread, and still reach the game
// only through the queue, at the start of a frame.
TEST_F(RewardedAds, CallbacksFromTheWorkerThreadPayOnTheMainThread) {
    outside.Ads.WorkerThread = true;
    outside.Ads.Lockstep = true;
    Start();
    ASSERT_TRUE(Bootstrap().AdNetwork().UsesWorkerThread());
    ASSERT_TRUE(Ads().RewardedVideoReady());
    std::thread::id paidOn;
    Ads().Show([&] { paidOn = std::this_thread::get_id(); });
    WatchToTheEnd();
    EXPECT_EQ(paidOn, std::this_thread::get_id());
}
