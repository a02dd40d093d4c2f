/*
 * Checks that the settings window's buttons hand the device one address apiece when online, and
 * that offline they raise a warning and hand over nothing. The test device records what it was
 * asked to open in Opened, and Reachable switches the network off. In both cases the settings
 * window must still be there afterwards, since the next button is tapped on it.
 */
#include "tests/src/ui/windows/GameWindowsSession.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui/windows/WindowSettings.h"

using WindowsTesting::GameWindowsSession;

namespace {

class ExternalLinks : public GameWindowsSession {};

} // namespace

TEST_F(ExternalLinks, OnlineEachButtonOpensItsAddressOutsideTheGame) {
    struct Case {
        const char* button;
        const char* address;
    };
    const Case cases[] = {
        {"feedback", "mailto:support@dustlantern.example?subject=Dustlantern%20Feedback%20v.%201.2.3&body="},
        {"privacy", "https://dustlantern.example/privacy"},
        {"rate", "https://dustlantern.example/store/apps/com.dustlantern.test"},
    };
    Start();
    Tap("settings");
    for (const Case& c : cases) {
        // Emptied before the tap, so a count of 1 belongs to this button alone and a double
        // opening would fail.
        device.Opened.clear();
        Tap(c.button);
        ASSERT_EQ(device.Opened.size(), 1u) << c.button;
        EXPECT_EQ(device.Opened[0], c.address) << c.button;
        EXPECT_NE(Topmost<UI::WindowSettings>(), nullptr) << "the settings stay open after " << c.button;
    }
}

TEST_F(ExternalLinks, OfflineEachButtonOpensTheNoInternetWarningAndNothingElse) {
    Start();
    device.Reachable = false;
    Tap("settings");
    for (const char* button : {"feedback", "privacy", "rate"}) {
        Tap(button);
        EXPECT_TRUE(device.Opened.empty()) << button;
        auto* warning = Topmost<UI::UIWindowWarning>();
        ASSERT_NE(warning, nullptr) << button;
        EXPECT_EQ(warning->Type(), UI::WarningType::NoInternet) << button;
        // The warning has to go before the next round, because the next button lies in the
        // settings beneath it.
        Tap("window-close");
        EXPECT_NE(Topmost<UI::WindowSettings>(), nullptr) << "the warning lay over the settings";
    }
}
