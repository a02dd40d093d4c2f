/*
 * Runs a whole game session on a headless backend and watches what it asks of a recording
 * notification device. Start-up happens in the fixture; the tests then inject focus events or
 * announce the quit, and look at the schedule. The last test leaves the session out and gives the
 * initializer two notifications with the same ID.
 */
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "push_notifications/GameNotifications.h"
#include "push_notifications/PushNotificationsInitializer.h"
#include "push_notifications/RecordingNotifications.h"
#include "services/progress/PersistantProgressService.h"
#include "services/staticdata/StaticDataProvider.h"

#include <gtest/gtest.h>

using namespace TovanePushNotifications;

namespace {

class PushNotificationsSession : public ::testing::Test {
protected:
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{1714554000}; // 2024-05-01 09:00
    Engine::StdRandom random{5};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    RecordingNotifications notifications;
    // Declared after the store, clock and devices handed to it, so it is destroyed before them.
    std::unique_ptr<Infrastructure::GameSession> session;
    // Borrowed from the session, which owns the backend; usable as long as the session lives.
    Engine::HeadlessBackend* backend = nullptr;

    void SetUp() override {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        auto owned = std::make_unique<Engine::HeadlessBackend>();
        // Taken before the move below, which leaves the owning pointer empty.
        backend = owned.get();
        Infrastructure::Platform platform{store, clock, random, device};
        // Set before the session is made, because the start-up calls are part of what is tested.
        platform.Notifications = &notifications;
        session = std::make_unique<Infrastructure::GameSession>(std::move(owned), platform);
        // A fatal failure here keeps the test body from running on a half-started session.
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
    }
};

} // namespace

TEST_F(PushNotificationsSession, StartUpClearsWhatAnEarlierRunLeftThenLeavingSchedulesAndReturningCancels) {
    // The first three calls are checked by position, so their number is asserted first. The cancel
    // has to come after initialize and channel, and nothing may be scheduled while the player is
    // in the game.
    ASSERT_GE(notifications.Calls().size(), 3u);
    EXPECT_EQ(notifications.Calls()[0].Name, "initialize");
    EXPECT_EQ(notifications.Calls()[1].Name, "channel");
    EXPECT_EQ(notifications.Calls()[2].Name, "cancel-all");
    EXPECT_TRUE(notifications.Scheduled().empty());

    backend->Inject({Engine::InputEvent::Type::FocusLost, {}});
    // One frame is run so that the session takes in the injected event before the schedule is
    // read.
    session->RunFrames(1);
    ASSERT_EQ(notifications.Scheduled().size(), 1u) << "full energy: only the daily reminder";
    EXPECT_EQ(notifications.Scheduled()[0].ID, Exit24HoursNotification::NotificationID);
    // The clock stands at 09:00, so the reminder is due 25 hours later: 1714554000 + 90000.
    EXPECT_DOUBLE_EQ(notifications.Scheduled()[0].FireTime, 1714644000); // 2024-05-02 10:00

    backend->Inject({Engine::InputEvent::Type::FocusGained, {}});
    session->RunFrames(1);
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(PushNotificationsSession, QuittingSchedulesOnceMore) {
    // Drops the records of start-up, so that what is counted below comes from quitting.
    notifications.Clear();
    // No frame is run after this, so the scheduling has to be done by the time the call returns.
    session->App().NotifyQuit();
    ASSERT_EQ(notifications.Scheduled().size(), 1u);
    EXPECT_EQ(notifications.Scheduled()[0].ID, Exit24HoursNotification::NotificationID);
}

TEST(PushNotificationsInitializer, TwoNotificationsWithOneIDStopTheStart) {
    // The least a notification can be. What matters is the fixed ID 7, which makes any two of them
    // collide.
    struct Same final : NotificationInfo {
        using NotificationInfo::NotificationInfo;
        int ID() const override { return 7; }
        std::string Title() const override { return ""; }
        std::string Body() const override { return ""; }
        bool Repeats() const override { return false; }
        double RepeatIntervalAndroidOnly() const override { return 0; }
        bool MustBeSent() const override { return false; }
        double GetNextPushTime() const override { return Never; }
    };
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Services::StaticDataProvider tables = Services::StaticDataProvider::FromResources();
    Services::PersistantProgressService progress(tables);
    bool schedulerMade = false;
    // Stands in for the step that makes the scheduler and notes whether it was reached. It can
    // return null because the duplicate must stop the start before this.
    PushNotificationsInitializer initializer([&](NotificationsList) -> std::unique_ptr<NotificationsScheduler> {
        schedulerMade = true;
        return nullptr;
    });
    // Caught by hand rather than with a throw assertion, so that the message can be compared too.
    try {
        initializer.Initialize({std::make_shared<Same>(progress), std::make_shared<Same>(progress)});
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Notification with same ID already exists!");
    }
    // The failed start leaves no trace: the initializer does not count as initialized, and the IDs
    // were checked before a scheduler was asked for.
    EXPECT_FALSE(initializer.IsInitialized());
    EXPECT_FALSE(schedulerMade);
}
