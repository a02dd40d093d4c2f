/*
 * Drives the desktop notifier through the system presenter against a fake service on the session
 * bus, and checks what that service heard. The service writes its calls to a log whose path comes
 * from an environment variable, and the test reads the whole log again after a step. Time is a
 * number handed to Update, so nothing waits on a real clock.
 */
#include "push_notifications/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using TovanePushNotifications::DesktopNotifications;
using TovanePushNotifications::DeviceNotification;

namespace {

// What the fake notification service was asked, one call a line.
std::vector<std::string> Calls(const char* log) {
    std::vector<std::string> lines;
    // A log that cannot be opened reads as an empty list, the same as a service that was asked
    // nothing.
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

// Run by the CTest notifications.desktop_over_dbus inside a private session bus with the
// fake service of tests/notifications; skipped anywhere else.
TEST(DesktopNotificationsOverDBus, ANoticeDueInTheBackgroundReachesTheDesktopServiceAndReturningClosesIt) {
    const char* log = std::getenv("DUSTLANTERN_FAKE_NOTIFICATIONS_LOG");
    if (!log) GTEST_SKIP() << "needs the fake notification service (CTest notifications.desktop_over_dbus)";

    DesktopNotifications desktop(DesktopNotifications::SystemPresenter());
    desktop.Initialize();
    ASSERT_TRUE(desktop.Available()) << "libnotify found no service on the session bus";
    DeviceNotification notice;
    notice.ID = 2;
    notice.Title = "Energie ist voll!";
    notice.Text = "Deine Energie ist zurück. Zeit zum Kombinieren!";
    notice.FireTime = 1000;
    desktop.Send(notice);
    desktop.Update(999);
    EXPECT_TRUE(Calls(log).empty()) << "not yet due";
    // The notice was refused at 999, one second early; 1000.5 is the first update at or past its
    // time of 1000.
    desktop.Update(1000.5);
    ASSERT_EQ(Calls(log),
              (std::vector<std::string>{"notify Dustlantern|Energie ist voll!|Deine Energie ist zurück. Zeit zum Kombinieren!"}));
    desktop.CancelAll();
    auto calls = Calls(log);
    ASSERT_EQ(calls.size(), 2u);
    // The size is asserted first because this reads the second line. rfind from position 0 is a
    // prefix test: the line must begin with "close ", and what follows is left open.
    EXPECT_EQ(calls[1].rfind("close ", 0), 0u) << calls[1];
}
