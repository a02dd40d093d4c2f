/*
 * Checks which notifications the game leaves with the device when the player goes away, and that
 * they are withdrawn on return. The fixture joins real progress, tables and texts to a clock set
 * by hand and a device that records. A test sets the clock and the energy, calls ScheduleAll or
 * CancelAll, and reads the outcome from the device. The order of the fixture's members matters,
 * because later ones are built from earlier ones.
 */
#include "data/progress/LocalDeviceSettings.h"
#include "data/progress/ProgressResources.h"
#include "engine/device/SystemClock.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "localization/LocalizationService.h"
#include "push_notifications/DeviceNotificationsScheduler.h"
#include "push_notifications/GameNotifications.h"
#include "push_notifications/RecordingNotifications.h"
#include "services/progress/PersistantProgressService.h"
#include "services/staticdata/StaticDataProvider.h"

#include <gtest/gtest.h>

#include <optional>

using namespace TovanePushNotifications;

namespace {

constexpr double May1 = 1714521600; // 2024-05-01 00:00 of the local clock
constexpr double Hour = 3600;

// The game's two notifications over real progress and texts, on a recording device.
class NotificationSchedule : public ::testing::Test {
protected:
    // First: the members below read the resources as they are made.
    struct ResourcesRoot {
        ResourcesRoot() { Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR); }
    } root;
    Services::StaticDataProvider tables = Services::StaticDataProvider::FromResources();
    Services::PersistantProgressService progress{tables};
    Engine::MemoryKeyValueStore store;
    std::shared_ptr<LocalizeService::LocalizationService> texts =
        LocalizeService::LocalizationService::FromResources(store, {"English"});
    Engine::ManualClock clock{May1};
    RecordingNotifications device;
    // Declared last: its notifications use the progress, clock and texts above, and it is handed
    // the device and the clock.
    DeviceNotificationsScheduler scheduler{{std::make_shared<Exit24HoursNotification>(progress, clock, *texts),
                                            std::make_shared<FullEnergyNotification>(progress, clock, *texts)},
                                           device,
                                           clock};

    // Gives a copy of the scheduled notification with this ID, or nothing when it was not sent.
    std::optional<DeviceNotification> Sent(int id) const {
        for (const DeviceNotification& n : device.Scheduled())
            if (n.ID == id) return n;
        return std::nullopt;
    }
};

} // namespace

TEST_F(NotificationSchedule, LeavingSchedulesTheDailyReminderAndTheFullEnergyNoticeByTheirRules) {
    struct Case {
        const char* What;
        double Now; // seconds since May 1 00:00
        // 100 is full; at or above it no energy notice is due.
        int Energy;
        double LastOutFromNow; // LastTimeEnergyOut - now; NaN: 0 (no unit under way)
        bool PushesOn;
        // The reminder falls on the first 10:00 that is at least 24 hours away. Leaving at 09:00
        // gives tomorrow's 10:00, 25 hours on. At 11:00 tomorrow's 10:00 is just 23 hours away, so
        // it becomes the day after, 47 hours on. At 10:00 sharp exactly 24 hours are enough.
        std::optional<double> DailyIn;  // seconds after now
        // The rest of the unit under way plus 120 s for each further unit up to 100. At energy 40
        // with 30 s gone, unit 41 needs 90 s more and the other 59 need 7080 s, 7170 s in all.
        // With no unit under way there is no notice, even below full.
        std::optional<double> EnergyIn; // seconds after now
    };
    // NaN marks "no unit" because 0 is taken: it means a unit that started at this very moment.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The odd clocks are bounded on both sides. A start in the future counts as now, so energy 98
    // takes two full units, 240 s. A start five hours ago leaves nothing of its unit, so energy 97
    // waits for the remaining two, also 240 s.
    const std::vector<Case> cases = {
        {"leaving at 09:00", 9 * Hour, 100, none, true, 25 * Hour, std::nullopt},
        {"leaving at 11:00", 11 * Hour, 100, none, true, 47 * Hour, std::nullopt},
        {"leaving at 10:00 sharp", 10 * Hour, 100, none, true, 24 * Hour, std::nullopt},
        {"leaving at midnight", 0, 100, none, true, 34 * Hour, std::nullopt},
        {"leaving a second before midnight", 24 * Hour - 1, 100, none, true, 34 * Hour + 1, std::nullopt},
        {"energy 40, its unit started 30 s ago", 12 * Hour, 40, -30, true, 46 * Hour, 90 + 59 * 120},
        {"energy 99 and no unit under way", 12 * Hour, 99, none, true, 46 * Hour, std::nullopt},
        {"energy 99, 100 s into its unit", 12 * Hour, 99, -100, true, 46 * Hour, 20},
        {"energy 0, its unit just started", 12 * Hour, 0, 0, true, 46 * Hour, 120 + 99 * 120},
        {"energy above full", 12 * Hour, 150, -30, true, 46 * Hour, std::nullopt},
        // The clock was set back an hour since the unit started: the unit counts from now.
        {"clock set back under a running unit", 12 * Hour, 98, Hour, true, 46 * Hour, 120 + 120},
        // A unit long overdue (the timer would pay it at once) adds no time.
        {"unit overdue by hours", 12 * Hour, 97, -5 * Hour, true, 46 * Hour, 2 * 120},
        {"notifications turned off", 12 * Hour, 40, -30, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        double now = May1 + c.Now;
        clock.Set(now);
        auto& resources = progress.GetProgress<Data::ProgressResources>();
        resources.Energy = c.Energy;
        // NaN is the one value that does not equal itself, so the comparison picks 0 for the cases
        // without a unit.
        resources.LastTimeEnergyOut =
            c.LastOutFromNow == c.LastOutFromNow ? static_cast<std::int64_t>(now + c.LastOutFromNow) : 0;
        progress.GetProgress<Data::LocalDeviceSettings>().SetIsSendPush(c.PushesOn);
        // The device is shared by the cases; without this a notification of the case before could
        // be taken for one of this case.
        device.Clear();

        scheduler.ScheduleAll();

        std::optional<DeviceNotification> daily = Sent(Exit24HoursNotification::NotificationID);
        std::optional<DeviceNotification> energy = Sent(FullEnergyNotification::NotificationID);
        // Presence is asserted before the values are read. A failure here ends the test, so the
        // cases after it do not run; the label tells which one it was.
        ASSERT_EQ(daily.has_value(), c.DailyIn.has_value()) << c.What;
        ASSERT_EQ(energy.has_value(), c.EnergyIn.has_value()) << c.What;
        if (daily) {
            EXPECT_DOUBLE_EQ(daily->FireTime - now, *c.DailyIn) << c.What;
            EXPECT_DOUBLE_EQ(daily->RepeatInterval, 24 * Hour) << c.What;
            EXPECT_EQ(daily->Title, "The survivors miss you") << c.What;
            EXPECT_EQ(daily->Channel, "channel_id");
            EXPECT_EQ(daily->SmallIcon, "icon_small");
        }
        if (energy) {
            EXPECT_DOUBLE_EQ(energy->FireTime - now, *c.EnergyIn) << c.What;
            EXPECT_DOUBLE_EQ(energy->RepeatInterval, 0) << c.What << ": shown once";
            EXPECT_EQ(energy->Title, "Energy is full!") << c.What;
        }
    }
}

TEST_F(NotificationSchedule, TextsComeInThePlayersLanguageWhenScheduled) {
    clock.Set(May1 + 9 * Hour);
    // The language changes after the scheduler and its notifications were made, so the title has
    // to be looked up at scheduling time, not kept from construction.
    texts->SetLocalization("Spanish");
    scheduler.ScheduleAll();
    ASSERT_TRUE(Sent(Exit24HoursNotification::NotificationID));
    EXPECT_EQ(Sent(Exit24HoursNotification::NotificationID)->Title, "Los supervivientes te echan de menos");
}

TEST_F(NotificationSchedule, ReturningCancelsEverythingShownOrScheduled) {
    clock.Set(May1 + 9 * Hour);
    progress.GetProgress<Data::ProgressResources>().Energy = 50;
    // Energy 50 with a unit started just now makes the energy notice due as well, so both
    // notifications are scheduled.
    progress.GetProgress<Data::ProgressResources>().LastTimeEnergyOut = static_cast<std::int64_t>(May1 + 9 * Hour);
    scheduler.ScheduleAll();
    ASSERT_EQ(device.Scheduled().size(), 2u);
    // Forgets the calls made by scheduling, so that the list below holds those of CancelAll alone.
    device.Clear();
    scheduler.CancelAll();
    EXPECT_TRUE(device.Scheduled().empty());
    std::vector<std::string> calls;
    for (const auto& call : device.Calls()) calls.push_back(call.Name + " " + std::to_string(call.Notification.ID));
    // The general cancel comes first and is recorded with ID 0. Then each notification is
    // withdrawn by its own ID, the displayed one before the scheduled one, in the order the
    // scheduler was given them.
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel-all 0", "cancel-displayed 1", "cancel-scheduled 1", "cancel-displayed 2",
                                               "cancel-scheduled 2"}));
}
