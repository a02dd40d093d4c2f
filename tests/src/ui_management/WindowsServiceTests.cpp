/*
 * Checks how windows stack, replace each other, animate and fail. Each layer is a backdrop with
 * one window over it, so most tests read the drawing order of the windows root beside the window
 * and backdrop counts. An animating window holds the touch lock, and requests made meanwhile are
 * dropped, so a test settles between two requests unless the drop is what it checks. The last test
 * renders the scene and reads pixels.
 */
#include "src/ui_management/UIFrameworkFixture.h"

#include "engine/render/SpriteInfo.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

using namespace Tests;
using TovaneUIManagement::Darken;

namespace {

class WindowsServiceTest : public UIFramework {};

} // namespace

TEST_F(WindowsServiceTest, WithNoWindowOpenEitherModeOpensANewLayerOverItsBackdrop) {
    for (bool higher : {false, true}) {
        if (higher)
            windows->OpenInHigherLayer<FirstWindow>();
        else
            windows->OpenInCurrentLayer<FirstWindow>();
        EXPECT_EQ(windows->OpenWindowsCount(), 1) << higher;
        EXPECT_EQ(windows->DarkensCount(), 1) << higher;
        EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"Darken", "FirstWindow"})) << higher;
        Settle();
        // A null callback is allowed: the window closes and nobody is told.
        windows->CloseTopmostWindow(nullptr);
        Settle();
        EXPECT_EQ(windows->OpenWindowsCount(), 0);
        EXPECT_TRUE(DrawingOrder().empty());
    }
}

TEST_F(WindowsServiceTest, CurrentLayerReplacesTheTopmostWindowOverTheSameBackdrop) {
    windows->OpenInCurrentLayer<FirstWindow>();
    Settle();
    Darken* backdrop = windows->Darken();
    // The backdrop is kept as a plain pointer to compare addresses, the window as a reference that
    // can tell when its object is gone.
    Engine::Ref<Engine::GameObject> first(&windows->TopmostWindow()->GetGameObject());

    windows->OpenInCurrentLayer<SecondWindow>();
    EXPECT_TRUE(Locked()) << "the old window is closing";
    Settle();
    EXPECT_FALSE(first.Alive());
    EXPECT_EQ(TopmostName(), "SecondWindow");
    EXPECT_EQ(windows->OpenWindowsCount(), 1);
    EXPECT_EQ(windows->Darken(), backdrop) << "the layer keeps its backdrop";
    EXPECT_FLOAT_EQ(backdrop->Image().Alpha(), 0.7f);
    EXPECT_EQ(DrawingOrder(), (std::vector<std::string>{"Darken", "SecondWindow"}));
    EXPECT_FALSE(Locked());
}

// The first four calls give three layers, because SecondWindow replaces FirstWindow in the lowest
// one. A fifth would need a fourth layer, so FourthWindow takes the place of the upper FirstWindow
// and the two layers below stay as they are.
TEST_F(WindowsServiceTest, HigherLayersStackUpToThreeThenTheTopmostIsReplaced) {
    windows->OpenInHigherLayer<FirstWindow>();
    Settle();
    windows->OpenInCurrentLayer<SecondWindow>();
    Settle();
    windows->OpenInHigherLayer<ThirdWindow>();
    Settle();
    windows->OpenInHigherLayer<FirstWindow>();
    Settle();
    EXPECT_EQ(windows->OpenWindowsCount(), 3);
    EXPECT_EQ(DrawingOrder(),
              (std::vector<std::string>{"Darken", "SecondWindow", "Darken", "ThirdWindow", "Darken", "FirstWindow"}));

    windows->OpenInHigherLayer<FourthWindow>();
    Settle();
    EXPECT_EQ(windows->OpenWindowsCount(), 3);
    EXPECT_EQ(windows->DarkensCount(), 3);
    EXPECT_EQ(DrawingOrder(),
              (std::vector<std::string>{"Darken", "SecondWindow", "Darken", "ThirdWindow", "Darken", "FourthWindow"}));

    // Closing goes from the top down, each window with its own backdrop.
    std::vector<std::string> closed;
    for (int i = 0; i < 3; ++i) {
        // The name is read before closing and copied into the callback, since by the time it runs
        // another window may be the topmost.
        std::string top = TopmostName();
        windows->CloseTopmostWindow([&closed, top] { closed.push_back(top); });
        Settle();
    }
    EXPECT_EQ(closed, (std::vector<std::string>{"FourthWindow", "ThirdWindow", "SecondWindow"}));
    EXPECT_TRUE(DrawingOrder().empty());
    EXPECT_EQ(windows->Darken(), nullptr);
}

TEST_F(WindowsServiceTest, TouchIsLockedWhileAWindowAnimatesAndRequestsMeanwhileAreDropped) {
    windows->OpenInCurrentLayer<FirstWindow>();
    EXPECT_TRUE(Locked());
    RunSeconds(0.2);
    // Both requests come 0.2 s into an opening that takes about half a second, while touch is
    // locked. They are not kept for later: after settling there is still one window, and it is
    // open.
    windows->OpenInHigherLayer<SecondWindow>();
    bool closedCalled = false;
    windows->CloseTopmostWindow([&] { closedCalled = true; });
    RunSeconds(0.2);
    EXPECT_TRUE(Locked()) << "still opening at 0.4 s";
    // 0.2 + 0.2 + 0.15 makes 0.55 s, just past the end of the opening.
    RunSeconds(0.15);
    EXPECT_FALSE(Locked()) << "open after 0.5 s";
    EXPECT_EQ(windows->OpenWindowsCount(), 1);
    EXPECT_EQ(TopmostName(), "FirstWindow");
    Settle();
    EXPECT_FALSE(closedCalled) << "a dropped close never calls back";

    bool closed = false;
    // The callback stores the lock state it finds, because code run from it may want to open the
    // next window straight away, and a held lock would drop that request.
    windows->CloseTopmostWindow([&] { closed = Locked(); });
    EXPECT_TRUE(Locked());
    RunSeconds(0.3);
    EXPECT_FALSE(closed) << "unlocked before onClosed runs";
    EXPECT_FALSE(Locked());
    EXPECT_EQ(windows->OpenWindowsCount(), 0);
}

TEST_F(WindowsServiceTest, AnotherHoldOfTheTouchLockKeepsWindowsFromOpeningOrClosing) {
    windows->OpenInCurrentLayer<FirstWindow>();
    Settle();
    // The service obeys the lock whoever took it, so an animation of its own is not needed for a
    // request to be refused.
    touchLocker->Lock();
    windows->OpenInHigherLayer<SecondWindow>();
    windows->CloseTopmostWindow(nullptr);
    Settle();
    EXPECT_EQ(TopmostName(), "FirstWindow");
    EXPECT_EQ(windows->OpenWindowsCount(), 1);
}

TEST_F(WindowsServiceTest, HooksRunInTheirOrderWithAndWithoutAnimation) {
    struct Case {
        bool instant;
        std::vector<std::string> expected;
    };
    // Without animation the close finishes within the call, and OnClosed then runs before
    // OnStartClosing. A window that prepares something in OnStartClosing for use in OnClosed would
    // therefore break with AnimationId::None.
    std::vector<Case> cases = {
        {false, {"OnOpening", "OnOpenAnimFinished", "OnStartClosing", "OnClosed"}},
        {true, {"OnOpening", "OnOpenAnimFinished", "OnClosed", "OnStartClosing"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        if (c.instant)
            windows->OpenInCurrentLayer<InstantWindow>();
        else
            windows->OpenInCurrentLayer<FirstWindow>();
        EXPECT_EQ(Locked(), !c.instant) << "a window without animation opens within the call";
        Settle();
        windows->CloseTopmostWindow(nullptr);
        EXPECT_EQ(Locked(), !c.instant);
        Settle();
        std::vector<std::string> hooks;
        // Cuts "FirstWindow:OnOpening" down to "OnOpening", as the two cases use different
        // windows.
        for (const std::string& line : journal) hooks.push_back(line.substr(line.find(':') + 1));
        EXPECT_EQ(hooks, c.expected) << c.instant;
    }
}

TEST_F(WindowsServiceTest, OpenAndCloseAnimationsEndWhereTheyShould) {
    windows->OpenInCurrentLayer<FirstWindow>();
    Engine::Transform& scaled = windows->TopmostWindow()->GetTransform();
    // Read before any frame has run: the window starts at a twentieth of its size, so it is small
    // from its first picture on.
    EXPECT_NEAR(scaled.LocalScale().x, 0.05f, 1e-4);
    RunSeconds(0.25);
    EXPECT_GT(scaled.LocalScale().x, 0.9f) << "grows fast, with overshoot";
    Settle();
    EXPECT_NEAR(scaled.LocalScale().x, 1, 1e-4);
    EXPECT_FLOAT_EQ(windows->TopmostWindow()->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha, 1);

    windows->OpenInCurrentLayer<SlidingWindow>();
    // The old window has to close before the new one slides in, so 0.3 s catches the new one near
    // the start of its way, still more than 100 units to the left.
    RunSeconds(0.3);
    auto* sliding = windows->TopmostWindow();
    ASSERT_NE(sliding, nullptr);
    EXPECT_LT(Engine::RectTransform::Of(sliding->GetGameObject()).AnchoredPosition().x, -100) << "comes from the left";
    Settle();
    EXPECT_NEAR(Engine::RectTransform::Of(sliding->GetGameObject()).AnchoredPosition().x, 0, 1e-3);
    EXPECT_FLOAT_EQ(TovaneUIManagement::WindowExtensions::CloseDuration(sliding), 0.25f);
}

TEST_F(WindowsServiceTest, APayloadWindowShowsItsPayload) {
    // NumberWindow has no animation, so the payload is there and touch is free without running a
    // frame.
    windows->OpenInCurrentLayer<NumberWindow>(42);
    auto* window = dynamic_cast<NumberWindow*>(windows->TopmostWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Shown, 42);
    EXPECT_FALSE(Locked());
}

TEST_F(WindowsServiceTest, TheCloseButtonClosesTheTopmostWindowButNotWhileLocked) {
    windows->OpenInCurrentLayer<FirstWindow>();
    Settle();
    Engine::Button* close = windows->TopmostWindow()
                                ->GetGameObject()
                                .Find(std::string("Panel/") + UI::WindowFrame::CloseButtonName)
                                ->GetComponent<Engine::Button>();
    // The press falls inside the lock and the lock is released before settling, which shows that
    // the press is lost and not carried out later.
    touchLocker->Lock();
    close->Press();
    touchLocker->Unlock();
    Settle();
    ASSERT_EQ(windows->OpenWindowsCount(), 1);
    close->Press();
    Settle();
    EXPECT_EQ(windows->OpenWindowsCount(), 0);
}

TEST_F(WindowsServiceTest, AHiddenBackdropStillLeavesWithItsWindow) {
    windows->OpenInCurrentLayer<FirstWindow>();
    Settle();
    // Closing must not depend on the backdrop being visible: at alpha 0 it still has to be removed
    // along with its window.
    windows->Darken()->SetAlphaZero();
    EXPECT_FLOAT_EQ(windows->Darken()->Image().Alpha(), 0);
    windows->CloseTopmostWindow(nullptr);
    Settle();
    EXPECT_TRUE(DrawingOrder().empty());
}

TEST_F(WindowsServiceTest, ForceClosingRemovesEverythingAtOnceWithoutHooks) {
    windows->OpenInHigherLayer<FirstWindow>();
    Settle();
    windows->OpenInHigherLayer<SecondWindow>();
    // SecondWindow is still opening here and holds the touch lock, so the forced close must also
    // release it. The journal is emptied first, leaving room only for hooks of the forced close
    // itself.
    journal.clear();
    windows->ForceCloseAllOpenWindowsImmediately();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(windows->TopmostWindow(), nullptr);
    Settle();
    EXPECT_TRUE(DrawingOrder().empty());
    EXPECT_TRUE(journal.empty()) << journal.front();
}

// A window that cannot be built or opened is logged and leaves the game usable.
TEST_F(WindowsServiceTest, AFailingWindowNeverLeavesTouchLocked) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    std::vector<Case> cases = {
        {"no template", [this] { windows->OpenInHigherLayer<UncataloguedWindow>(); }},
        {"template throws", [this] { windows->OpenInHigherLayer<BrokenTemplateWindow>(); }},
        {"opening throws", [this] { windows->OpenInHigherLayer<BrokenOpeningWindow>(); }},
        {"replacement throws", [this] { windows->OpenInCurrentLayer<BrokenOpeningWindow>(); }},
    };
    windows->OpenInCurrentLayer<FirstWindow>();
    Settle();
    // The cases run one after another on the same stack. The first three try to add a layer over
    // FirstWindow and must leave it at one window.
    for (const Case& c : cases) {
        errors.clear();
        int before = windows->OpenWindowsCount();
        c.open();
        Settle();
        EXPECT_FALSE(Locked()) << c.name;
        // Exactly one error: a failure may be neither silent nor reported twice.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // A replacement closes the old window before the new one fails, so that layer is lost: 1
        // window becomes 0. The others keep 1, which makes 2 children with the backdrop.
        int expected = std::string(c.name) == "replacement throws" ? before - 1 : before;
        EXPECT_EQ(windows->OpenWindowsCount(), expected) << c.name;
        EXPECT_EQ(windows->DarkensCount(), expected) << c.name;
        EXPECT_EQ(DrawingOrder().size(), static_cast<std::size_t>(2 * expected)) << c.name;
    }
    // Still usable.
    windows->OpenInCurrentLayer<SecondWindow>();
    Settle();
    EXPECT_EQ(TopmostName(), "SecondWindow");
    EXPECT_FALSE(Locked());
}

TEST_F(WindowsServiceTest, ACatalogueWithTwoTemplatesOfOneTypeIsRefused) {
    TovaneUIManagement::WindowsStaticData catalogue;
    // Refused when the factory is built and not when the window is first opened, so a mistake in
    // the catalogue shows at start-up.
    catalogue.Add<FirstWindow>("Tests/FirstWindow").Add<FirstWindow>("Tests/SecondWindow");
    EXPECT_THROW(TovaneUIManagement::WindowsFactory(*uiRoot, animations, catalogue), std::invalid_argument);
}

// The backdrop dims what lies under a window to 30 %, and the window is a parchment panel.
TEST_F(WindowsServiceTest, AnOpenWindowIsAParchmentPanelOverADimmedScreen) {
    if (!Engine::SpriteInfo::Exists("UI/panel")) GTEST_SKIP() << "no pictures: the art was not built (DUSTLANTERN_BUILD_ART=OFF)";
    // A white picture on a canvas of its own gives the backdrop a known colour to darken.
    Engine::GameObject& under = Engine::Canvas::Create("Under").GetGameObject();
    under.AddComponent<Engine::Image>().SetColor(Engine::Color::White());
    windows->OpenInCurrentLayer<FirstWindow>();
    Settle();
    // The screenshot goes into a folder two levels above the resources, which is made if it is
    // missing.
    std::filesystem::path dir = std::filesystem::path(DUSTLANTERN_RESOURCES_DIR).parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "window_over_backdrop.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(app->GetWorld(), file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // Puts the bytes of each pixel in the order red, green, blue, alpha, whatever format the
    // picture was loaded in. The result is a separate copy, so the loaded surface can be freed at
    // once.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // A row may be longer than its pixels, so rows are stepped by pitch in bytes and columns by 4
    // bytes.
    auto at = [shot](int x, int y) { return static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4; };
    // A point near the corner, outside the panel: 255 * 0.3 is 76.5, so values from 74 to 79 pass.
    const Uint8* dimmed = at(40, 40);
    EXPECT_NEAR(dimmed[0], 255 * 0.3, 3) << "white under 70 % black";
    // A point inside the panel; the tolerance leaves room for the texture of the picture.
    const Uint8* panel = at(540, 1100);
    EXPECT_NEAR(panel[0], 0xF2, 12) << "parchment";
    EXPECT_NEAR(panel[1], 0xE6, 12) << "parchment";
    EXPECT_NEAR(panel[2], 0xC9, 16) << "parchment";
    SDL_FreeSurface(shot);
}
