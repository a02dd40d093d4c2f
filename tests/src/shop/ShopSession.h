/*
 * Runs a whole game in one process against a store in memory and a clock moved by hand, so a test
 * can tap named controls and then compare the screen, the live services and the saved records.
 * Start builds the session, and the helpers that reach the app, its services or its windows need
 * it to have run. RunSeconds moves frames and clock together, while Tap and BackKey run frames
 * without moving the clock. The store outlives the session, so a record written before Start is
 * loaded as a save, and a second Start acts as a restart.
 */
#pragma once

#include "data/progress/ProgressResources.h"
#include "data/progress/ShopProgress.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/script/ScriptTargets.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/GameContext.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/waiting/IWaitingScreenService.h"
#include "ui_management/windows/BaseWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tests {

// The whole game from a new store in memory, headless, with the local ad network and test
// store set as a test needs them (the ad network on the main thread unless asked).
class ShopSession : public ::testing::Test {
protected:
    static constexpr double StartTime = 1'906'531'200.0; // 2030-06-01T08:00:00

    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{StartTime};
    Engine::StdRandom random{1};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    Infrastructure::StandIns outside;
    std::unique_ptr<Infrastructure::GameSession> session;
    std::vector<std::string> log;

    void SetUp() override {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        outside.Ads.WorkerThread = false;
        Engine::Log::SetSink([this](Engine::LogLevel, const std::string& text) { log.push_back(text); });
        Engine::Log::SetDiagnosticsEnabled(true);
    }
    void TearDown() override {
        // The session goes first, while the sink is still in place, so lines logged during its
        // shutdown still land in log. The sink captures this and so must be removed before the
        // fixture is gone.
        session.reset();
        Engine::Log::SetDiagnosticsEnabled(false);
        Engine::Log::SetSink(nullptr);
    }

    void Start() {
        // Ends the old game before the new one is built; the assignment alone would construct the
        // new session while the old one was still alive.
        session.reset();
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                Infrastructure::Platform{store, clock, random, device, outside});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        RunSeconds(1.5);
    }

    void RunSeconds(double seconds) {
        // Rounds to the nearest frame at 60 a second: 0.6 s gives 36 frames and 1.5 s gives 90,
        // where plain truncation could lose one to floating-point error.
        long long frames = static_cast<long long>(seconds * 60 + 0.5);
        for (long long i = 0; i < frames; ++i) {
            session->RunFrames(1);
            clock.Advance(1.0 / 60);
        }
    }

    std::optional<Engine::ScriptTargetSpot> Find(const std::string& name) {
        return Engine::ScriptTargets::Find(session->App().GetWorld(), name);
    }
    bool Shown(const std::string& name) { return Find(name).has_value(); }
    // A press and release at the named control, as a script's tap.
    void Tap(const std::string& name) {
        auto spot = Find(name);
        // A missing control ends Tap but not the calling test, which goes on with the failure
        // recorded.
        ASSERT_TRUE(spot) << "no visible " << name;
        session->App().Backend().Inject({Engine::InputEvent::Type::PointerMove, spot->point});
        // Press and release fall in separate frames, so the game sees the pointer held in between.
        // The release uses the point found before the press, even if the control has moved since.
        session->App().Backend().Inject({Engine::InputEvent::Type::PointerDown, spot->point});
        session->RunFrames(1);
        session->App().Backend().Inject({Engine::InputEvent::Type::PointerUp, spot->point});
        session->RunFrames(1);
    }
    void BackKey() {
        session->App().Backend().Inject({Engine::InputEvent::Type::Back, {}});
        session->RunFrames(1);
    }

    Infrastructure::BootstrapState& Bootstrap() {
        return *Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::BootstrapState>();
    }
    template <typename T>
    T& Service() {
        return *Infrastructure::GameContext::Current().Services().Single<T>();
    }
    TovaneUIManagement::BaseWindow* Topmost() { return Service<TovaneUIManagement::IWindowsService>().TopmostWindow(); }
    template <typename TWindow>
    TWindow* TopmostIs() {
        // Null both when no window is open and when the topmost one is of another type, since a
        // dynamic_cast of null gives null.
        return dynamic_cast<TWindow*>(Topmost());
    }
    bool Warned(UI::WarningType type) {
        auto* warning = TopmostIs<UI::UIWindowWarning>();
        return warning && warning->Type() == type;
    }
    bool Waiting() { return Service<TovaneUIManagement::IWaitingScreenService>().IsOpen(); }
    std::size_t Logged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }

    // Parsed afresh from the stored text, so a balance changed in memory but not yet written does
    // not show here.
    Data::ProgressResources SavedBalances() {
        return Engine::FromJson<Data::ProgressResources>(store.GetString("ProgressResources"));
    }
    Data::ShopProgress SavedShop() { return Engine::FromJson<Data::ShopProgress>(store.GetString("ShopProgress")); }
};

} // namespace Tests
