/*
 * Checks where one press of the back key goes: to a window that may be closed, nowhere at all, or
 * to the screen when nothing lies over it. Most tests call the listener's handler directly; the
 * last one sends the event through the backend, the only path on which the listening switch
 * matters here.
 */
#include "src/ui_management/UIFrameworkFixture.h"

#include "engine/backend/InputEvent.h"
#include "ui_management/waiting/WaitingScreenConfiguration.h"

using namespace Tests;

namespace {

class BackKey : public UIFramework {
protected:
    ScreenA* screen = nullptr;

    void SetUp() override {
        UIFramework::SetUp();
        screen = &screens->Open<ScreenA>();
    }
    // Settling lets the closing window go before the next press, which would be swallowed during
    // the animation.
    void Press() {
        listener->HandleBackKey();
        Settle();
    }
};

} // namespace

TEST_F(BackKey, GoesToTheScreenWhenNoWindowIsOpen) {
    Press();
    EXPECT_EQ(screen->BackClicks, 1);
}

TEST_F(BackKey, ClosesAClosableTopmostWindowAndLeavesTheScreenAlone) {
    windows->OpenInHigherLayer<FirstWindow>();
    Settle();
    windows->OpenInHigherLayer<SecondWindow>();
    Settle();
    Press();
    EXPECT_EQ(TopmostName(), "FirstWindow");
    Press();
    EXPECT_EQ(windows->OpenWindowsCount(), 0);
    EXPECT_EQ(screen->BackClicks, 0);
    Press();
    EXPECT_EQ(screen->BackClicks, 1);
}

// None of these may reach the screen, and the window on top stays.
TEST_F(BackKey, IsSwallowedWhenTheTopmostThingMayNotBeLeft) {
    // arrange puts one obstacle in place; topmost is the window name expected after the press,
    // empty when no window is open.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string topmost;
    };
    std::vector<Case> cases = {
        {"window the player may not close",
         [this] {
             windows->OpenInCurrentLayer<LockedWindow>();
             Settle();
         },
         "LockedWindow"},
        {"window that disables the back key",
         [this] {
             windows->OpenInCurrentLayer<FirstWindow>();
             Settle();
             static_cast<RecordingWindow*>(windows->TopmostWindow())->AllowSystemBack(false);
         },
         "FirstWindow"},
        {"window still opening", [this] { windows->OpenInCurrentLayer<FirstWindow>(); }, "FirstWindow"},
        {"waiting screen", [this] { waiting->Open(TovaneUIManagement::WaitingScreenConfiguration::Builder().Build()); }, ""},
    };
    // Each case starts from a bare screen. The waiting screen goes only at the end of a frame,
    // hence the settling before arrange.
    for (const Case& c : cases) {
        windows->ForceCloseAllOpenWindowsImmediately();
        waiting->Close();
        Settle();
        c.arrange();
        // Not Press(), because the result is checked twice: at once, and after a second, when a
        // close that had merely begun would show.
        listener->HandleBackKey();
        EXPECT_EQ(TopmostName(), c.topmost) << c.name;
        Settle();
        EXPECT_EQ(TopmostName(), c.topmost) << c.name;
        EXPECT_EQ(screen->BackClicks, 0) << c.name;
        EXPECT_EQ(screens->CurrentScreen(), screen) << c.name;
    }
}

TEST_F(BackKey, TheKeyIsIgnoredUntilTheListenerIsSwitchedOn) {
    windows->OpenInCurrentLayer<FirstWindow>();
    Settle();
    ASSERT_FALSE(listener->Listening());
    backend->Inject({Engine::InputEvent::Type::Back, {}});
    Settle();
    EXPECT_EQ(TopmostName(), "FirstWindow");

    listener->SetListening(true);
    backend->Inject({Engine::InputEvent::Type::Back, {}});
    Settle();
    EXPECT_EQ(windows->OpenWindowsCount(), 0);
}
