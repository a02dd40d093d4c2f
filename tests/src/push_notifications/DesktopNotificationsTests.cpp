/*
 * Checks when the desktop notifier shows, repeats and closes notices, with a presenter that writes
 * down what it is asked instead of showing anything. A test fills the schedule with Send, moves
 * time on by passing numbers to Update, and then compares the lists in its Screen. Initialize
 * comes before Send, since a notifier that found no service keeps no schedule.
 */
#include "engine/log/Log.h"
#include "push_notifications/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace TovanePushNotifications;

namespace {

// The desktop's notification service of a test: what it was asked to show and close.
struct Screen {
    // What the presenter answers to Initialize; false plays a desktop without a notification
    // service.
    bool Service = true;
    std::vector<std::string> Shown;
    std::vector<int> Closed;
};

// The notifier takes ownership of the presenter, so a test could not look into it later. The
// records therefore live in a Screen outside, held by reference, which must be declared before the
// notifier in order to outlive it.
class TestPresenter final : public INotificationPresenter {
public:
    explicit TestPresenter(Screen& screen) : _screen(screen) {}
    bool Initialize() override { return _screen.Service; }
    // Keeps the ID and the title, such as "2 notice 2"; the other two texts are ignored. It
    // reports success in all cases, so a refused Show is not played here.
    bool Show(int id, const std::string& title, const std::string&, const std::string&) override {
        _screen.Shown.push_back(std::to_string(id) + " " + title);
        return true;
    }
    void Close(int id) override { _screen.Closed.push_back(id); }

private:
    Screen& _screen;
};

// A repeat of 0 makes a notice that is shown once and then leaves the schedule.
DeviceNotification Notice(int id, double at, double repeat = 0) {
    DeviceNotification notice;
    notice.ID = id;
    notice.Title = "notice " + std::to_string(id);
    notice.FireTime = at;
    notice.RepeatInterval = repeat;
    return notice;
}

} // namespace

TEST(DesktopNotifications, ANoticeShowsOnTheFirstFrameAtItsTimeWhileTheGameRunsInTheBackground) {
    Screen screen;
    DesktopNotifications desktop(std::make_unique<TestPresenter>(screen));
    desktop.Initialize();
    desktop.Send(Notice(2, 1000));
    desktop.Update(999.9);
    EXPECT_TRUE(screen.Shown.empty());
    // The first update past 1000 shows the notice although it comes 0.01 s late; the one at 1001
    // must not show it again.
    desktop.Update(1000.01);
    desktop.Update(1001);
    EXPECT_EQ(screen.Shown, (std::vector<std::string>{"2 notice 2"})) << "once, then it is gone";
    EXPECT_TRUE(desktop.ScheduledTimes().empty());
    // Coming back closes it.
    desktop.CancelDisplayed(2);
    EXPECT_EQ(screen.Closed, (std::vector<int>{2}));
}

TEST(DesktopNotifications, ARepeatingNoticeWaitsForItsNextTimeAfterNowHoweverFarTheClockJumped) {
    Screen screen;
    DesktopNotifications desktop(std::make_unique<TestPresenter>(screen));
    desktop.Initialize();
    const double day = 86400;
    // First due at 36000 s, which is 10:00 of day 0, then every 86400 s.
    desktop.Send(Notice(1, 10 * 3600, day));
    // Three and a half days later in one jump: shown once, next at the following 10:00.
    desktop.Update(10 * 3600 + 3.5 * day);
    EXPECT_EQ(screen.Shown.size(), 1u);
    // The jump lands on 36000 + 302400 = 338400. The times at days 1, 2 and 3 have passed and are
    // not made up for; the first one after now is day 4, 36000 + 345600 = 381600.
    EXPECT_DOUBLE_EQ(desktop.ScheduledTimes().at(1), 10 * 3600 + 4 * day);
    // The clock set back a day: nothing shows until it has caught up again.
    desktop.Update(10 * 3600 + 2.5 * day);
    EXPECT_EQ(screen.Shown.size(), 1u);
    // Exactly the scheduled time counts as due.
    desktop.Update(10 * 3600 + 4 * day);
    EXPECT_EQ(screen.Shown.size(), 2u);
}

TEST(DesktopNotifications, CancellingAllForgetsTheScheduleAndClosesWhatIsShown) {
    Screen screen;
    DesktopNotifications desktop(std::make_unique<TestPresenter>(screen));
    desktop.Initialize();
    desktop.Send(Notice(1, 10));
    desktop.Send(Notice(2, 20));
    // At 15 the first notice (10) is on screen and the second (20) still waits, so CancelAll meets
    // one of both kinds.
    desktop.Update(15);
    desktop.CancelAll();
    desktop.Update(100);
    EXPECT_EQ(screen.Shown, (std::vector<std::string>{"1 notice 1"}));
    // Notice 2 was never shown, so there is nothing to close for it; the update at 100 above
    // proves that it has also left the schedule.
    EXPECT_EQ(screen.Closed, (std::vector<int>{1}));
}

TEST(DesktopNotifications, WithoutANotificationServiceItSaysSoOnceAndDoesNothing) {
    std::vector<std::string> lines;
    Engine::Log::SetDiagnosticsEnabled(true);
    // Collects lines of level Info and above. The function refers to a local list, so it has to be
    // taken out of the log again before the test ends.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level >= Engine::LogLevel::Info) lines.push_back(line);
    });
    Screen screen;
    screen.Service = false;
    {
        // The notifier lives in its own block so that it is destroyed while the log is still being
        // collected; a line written on the way out would count too.
        DesktopNotifications desktop(std::make_unique<TestPresenter>(screen));
        desktop.Initialize();
        // The second call must not repeat the message; the single line expected below depends on
        // it.
        desktop.Initialize();
        desktop.Send(Notice(1, 10));
        desktop.Update(100);
        EXPECT_FALSE(desktop.Available());
        // Send dropped the notice instead of keeping it for a service that might appear later.
        EXPECT_TRUE(desktop.ScheduledTimes().empty());
    }
    Engine::Log::SetSink(nullptr);
    Engine::Log::SetDiagnosticsEnabled(false);
    EXPECT_TRUE(screen.Shown.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no desktop notification service"), std::string::npos) << lines[0];
}
