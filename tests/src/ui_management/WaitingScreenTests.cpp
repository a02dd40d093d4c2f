/*
 * Checks how the waiting screen ends: by its time-out, by the player's button or by the service,
 * with at most one callback for each opening. Times are tested just before and just after each
 * limit, as steps are whole frames.
 */
#include "src/ui_management/UIFrameworkFixture.h"

#include "ui_management/waiting/WaitingScreen.h"

using namespace Tests;
using TovaneUIManagement::WaitingScreenConfiguration;

namespace {

class WaitingScreenTest : public UIFramework {
protected:
    int autoClosed = 0;
    int userClosed = 0;

    // The button appears after 2 s and the time-out comes at 5 s; each way of closing has its own
    // counter.
    WaitingScreenConfiguration AdvertConfiguration() {
        return WaitingScreenConfiguration::Builder()
            .SetAutoCloseTime(5)
            .SetWithCloseButton(2)
            .SetOnAutoCloseAction([this] { ++autoClosed; })
            .SetOnUserClosedAction([this] { ++userClosed; })
            .Build();
    }
    // Only for use while a waiting screen is open, since it goes through the current one.
    Engine::Button* CloseButton() const { return waiting->CurrentScreen()->CloseButton(); }
};

} // namespace

TEST_F(WaitingScreenTest, ByDefaultItClosesItselfAfterTenSecondsWithoutACloseButton) {
    waiting->Open(WaitingScreenConfiguration::Builder().Build());
    ASSERT_TRUE(waiting->IsOpen());
    RunSeconds(9.9);
    EXPECT_TRUE(waiting->IsOpen());
    EXPECT_FALSE(CloseButton()->GetGameObject().ActiveSelf());
    // 9.9 s and 0.2 s make 10.1 s, just past the default limit.
    RunSeconds(0.2);
    EXPECT_FALSE(waiting->IsOpen());
}

TEST_F(WaitingScreenTest, ThePlayersCloseOrTheTimeOutRunsAndNeverBoth) {
    waiting->Open(AdvertConfiguration());
    RunSeconds(1.9);
    EXPECT_FALSE(CloseButton()->GetGameObject().ActiveSelf());
    RunSeconds(0.2);
    ASSERT_TRUE(CloseButton()->GetGameObject().ActiveSelf()) << "shown at 2 s";
    RunSeconds(1);
    CloseButton()->Press();
    // Pressed at about 3.1 s, this runs on to 8.1 s, well past the 5 s at which a surviving timer
    // would fire.
    RunSeconds(5);
    EXPECT_EQ(userClosed, 1);
    EXPECT_EQ(autoClosed, 0);
    EXPECT_FALSE(waiting->IsOpen());

    waiting->Open(AdvertConfiguration());
    // The counters carry over from the first opening, so userClosed stays at 1 while autoClosed
    // rises to 1.
    RunSeconds(5.05);
    EXPECT_EQ(autoClosed, 1);
    EXPECT_EQ(userClosed, 1);
    EXPECT_FALSE(waiting->IsOpen());
}

TEST_F(WaitingScreenTest, CloseByTheServiceCallsNeitherAndIsOpenUntilTheEndOfTheFrame) {
    waiting->Open(AdvertConfiguration());
    RunSeconds(1);
    waiting->Close();
    EXPECT_TRUE(waiting->IsOpen());
    app->Step();
    EXPECT_FALSE(waiting->IsOpen());
    RunSeconds(6);
    EXPECT_EQ(autoClosed + userClosed, 0);
}

TEST_F(WaitingScreenTest, ASecondOpenIsDroppedAndTheFirstKeepsItsConfiguration) {
    waiting->Open(AdvertConfiguration());
    int secondCalled = 0;
    waiting->Open(
        WaitingScreenConfiguration::Builder().SetAutoCloseTime(1).SetOnAutoCloseAction([&] { ++secondCalled; }).Build());
    // The second configuration would have closed at 1 s; the first one closes at 5 s, within the
    // 5.1 s run in all.
    RunSeconds(2);
    EXPECT_TRUE(waiting->IsOpen());
    RunSeconds(3.1);
    EXPECT_EQ(secondCalled, 0);
    EXPECT_EQ(autoClosed, 1);
}
