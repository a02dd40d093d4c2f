/*
 * Builds a small UI framework without a display, so tests can open windows and screens and step
 * through time frame by frame. SetUp registers a template for each test window and screen, enters
 * it in a catalogue by type, and hands the catalogues to the services, which share one UI root;
 * windows and the back-key listener also share one touch lock. Test windows write their hooks into
 * a journal and test screens count theirs. Time passes only when a test calls RunSeconds, Settle
 * or the application's Step. Members are destroyed in reverse order of declaration, but TearDown
 * drops the application first.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "ui/windows/WindowFrame.h"
#include "ui_management/Darken.h"
#include "ui_management/EscapeButtonListener.h"
#include "ui_management/EventSystemToggle.h"
#include "ui_management/UIRootFactory.h"
#include "ui_management/WindowsFactory.h"
#include "ui_management/WindowsService.h"
#include "ui_management/WindowsStaticData.h"
#include "ui_management/animations/OpenCloseAnimationsFactory.h"
#include "ui_management/screens/ScreenParts.h"
#include "ui_management/screens/ScreensService.h"
#include "ui_management/screens/ScreensStaticData.h"
#include "ui_management/screens/UIScreen.h"
#include "ui_management/waiting/WaitingScreenService.h"
#include "ui_management/windows/PayloadWindow.h"
#include "ui_management/windows/Window.h"
#include "ui_management/windows/WindowExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tests {

// Records its hooks in order, so tests can check the lifecycle.
class RecordingWindow : public TovaneUIManagement::Window {
public:
    // Borrowed from the fixture; while it is null the hooks leave no trace.
    std::vector<std::string>* Journal = nullptr;
    // Set by the template before the window opens, so that opening fails in the hook and not in
    // the building.
    bool ThrowOnOpening = false;
    // The base class keeps the opposite sense: false here disables the system back key for this
    // window.
    void AllowSystemBack(bool allowed) { SetDisabledSystemBack(!allowed); }

protected:
    // Writes lines such as "FirstWindow:OnOpening", so that one journal can serve several windows.
    void Note(const std::string& hook) {
        if (Journal) Journal->push_back(GetGameObject().Name() + ":" + hook);
    }
    // The note comes before the throw, so the journal shows that a failing window did get as far
    // as this hook.
    void OnOpening() override {
        Note("OnOpening");
        if (ThrowOnOpening) throw std::runtime_error("broken window");
    }
    void OnOpenAnimFinished() override { Note("OnOpenAnimFinished"); }
    void OnStartClosing() override { Note("OnStartClosing"); }
    void OnClosed() override { Note("OnClosed"); }
};

// The bodies are empty because catalogues look windows up by type, and each needs a type of its
// own. Animation and closability come from the registration in SetUp; UncataloguedWindow is left
// out there so that opening it fails.
class FirstWindow final : public RecordingWindow {};
class SecondWindow final : public RecordingWindow {};
class ThirdWindow final : public RecordingWindow {};
class FourthWindow final : public RecordingWindow {};
class InstantWindow final : public RecordingWindow {};
class SlidingWindow final : public RecordingWindow {};
class LockedWindow final : public RecordingWindow {};
class BrokenOpeningWindow final : public RecordingWindow {};
class BrokenTemplateWindow final : public RecordingWindow {};
class UncataloguedWindow final : public RecordingWindow {};

// Keeps the payload it was opened with. It is not a RecordingWindow, so it writes nothing into the
// journal.
class NumberWindow final : public TovaneUIManagement::PayloadWindow<int> {
public:
    int Shown = 0;

protected:
    void OnOpening(const int& payload) override { Shown = payload; }
};

// Counts its hooks and keeps the last payload. Being opened again while shown raises Opened on the
// same object, so Opened can go above 1.
class ScreenA : public TovaneUIManagement::UIScreen {
public:
    int Opened = 0;
    int Closed = 0;
    int BackClicks = 0;
    std::any LastPayload;
    void OnOpen(const std::any& payload) override {
        ++Opened;
        LastPayload = payload;
    }
    void OnClose() override { ++Closed; }
    void OnBackClick() override { ++BackClicks; }
};
// Inherits the counters, but is a separate type to the catalogue and to the registered parts.
class ScreenB final : public ScreenA {};

// A headless application with the UI root, the windows, screens and waiting-screen
// services wired as start-up wires them, over test windows and screens, in a run of its
// own (an empty registry: no sound).
class UIFramework : public ::testing::Test {
protected:
    // The frame length RunSeconds counts with: one application step for each sixtieth of a second.
    static constexpr double Frame = 1.0 / 60.0;

    // First made and last gone: the scene objects use it to the end.
    Infrastructure::GameContext context;

    // Test windows hold a pointer to this, so it has to outlive the application and its scene.
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    Engine::MemoryKeyValueStore store;
    // Owned by the application, so it dangles once TearDown has reset app.
    Engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<TovaneUIManagement::UIRootFactory> uiRoot;
    std::unique_ptr<TovaneUIManagement::EventSystemToggle> touchLocker;
    TovaneUIManagement::OpenCloseAnimationsFactory animations;
    std::unique_ptr<TovaneUIManagement::WindowsFactory> factory;
    std::unique_ptr<TovaneUIManagement::WindowsService> windows;
    std::unique_ptr<TovaneUIManagement::ScreensService> screens;
    std::unique_ptr<TovaneUIManagement::WaitingScreenService> waiting;
    // A component owned by its game object in the scene; the fixture never deletes it.
    TovaneUIManagement::EscapeButtonListener* listener = nullptr;

    // Makes the window available under "Tests/" plus its name and enters it in the catalogue. The
    // registered function runs when a window is built: it makes the frame, adds the component,
    // sets it up and returns the root object.
    template <typename TWindow>
    void RegisterWindow(TovaneUIManagement::WindowsStaticData& catalogue, const std::string& name,
                        TovaneUIManagement::AnimationId animation, bool closable) {
        std::string path = "Tests/" + name;
        // The function outlives this call, so it takes the journal's address and copies of the
        // other arguments, never references to them.
        std::vector<std::string>* journalOfHooks = &journal;
        Engine::Templates::Register(
            path, [journalOfHooks, name, animation, closable](Engine::GameObject* parent) -> Engine::GameObject& {
                (void)journalOfHooks;
                auto parts = UI::WindowFrame::Build(name, parent, name, {860, 900}, closable);
                auto& window = parts.Root->AddComponent<TWindow>();
                // NumberWindow has no Journal or ThrowOnOpening, and if constexpr keeps this block
                // from being compiled for it.
                if constexpr (std::is_base_of_v<RecordingWindow, TWindow>) {
                    window.Journal = journalOfHooks;
                    window.ThrowOnOpening = name == "BrokenOpeningWindow";
                }
                window.Configure(animation, closable, parts.CloseButton);
                return *parts.Root;
            });
        catalogue.Add<TWindow>(path);
    }

    void SetUp() override {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        // Keeps error lines only, since the tests count them. The sink holds a pointer to the
        // fixture, so it must be taken off before the fixture goes.
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& line) {
            if (level == Engine::LogLevel::Error) errors.push_back(line);
        });
        using TovaneUIManagement::AnimationId;
        TovaneUIManagement::WindowsStaticData catalogue;
        RegisterWindow<FirstWindow>(catalogue, "FirstWindow", AnimationId::FadeAndScale, true);
        RegisterWindow<SecondWindow>(catalogue, "SecondWindow", AnimationId::Fade, true);
        RegisterWindow<ThirdWindow>(catalogue, "ThirdWindow", AnimationId::FadeAndScale, true);
        RegisterWindow<FourthWindow>(catalogue, "FourthWindow", AnimationId::FadeAndScale, true);
        RegisterWindow<InstantWindow>(catalogue, "InstantWindow", AnimationId::None, true);
        RegisterWindow<SlidingWindow>(catalogue, "SlidingWindow", AnimationId::TranslateFromLeft, true);
        RegisterWindow<LockedWindow>(catalogue, "LockedWindow", AnimationId::FadeAndScale, false);
        RegisterWindow<BrokenOpeningWindow>(catalogue, "BrokenOpeningWindow", AnimationId::FadeAndScale, true);
        RegisterWindow<NumberWindow>(catalogue, "NumberWindow", AnimationId::None, true);
        // Fails with an object already hanging under the parent, which is harder to recover from
        // than failing before anything exists.
        Engine::Templates::Register("Tests/BrokenTemplateWindow", [](Engine::GameObject* parent) -> Engine::GameObject& {
            Engine::GameObject::Create("half built", parent);
            throw std::runtime_error("template failed");
        });
        catalogue.Add<BrokenTemplateWindow>("Tests/BrokenTemplateWindow");

        Engine::Templates::Register("Tests/ScreenA", [](Engine::GameObject* parent) -> Engine::GameObject& {
            auto& object = Engine::GameObject::Create("ScreenA", parent);
            object.AddComponent<ScreenA>();
            return object;
        });
        Engine::Templates::Register("Tests/ScreenB", [](Engine::GameObject* parent) -> Engine::GameObject& {
            auto& object = Engine::GameObject::Create("ScreenB", parent);
            object.AddComponent<ScreenB>();
            return object;
        });
        TovaneUIManagement::ScreensStaticData screenCatalogue;
        screenCatalogue.Add<ScreenA>("Tests/ScreenA").Add<ScreenB>("Tests/ScreenB");

        auto ownedBackend = std::make_unique<Engine::HeadlessBackend>();
        // The plain pointer must be taken before the move, which leaves ownedBackend empty.
        backend = ownedBackend.get();
        app = std::make_unique<Engine::Application>(std::move(ownedBackend), &store);
        uiRoot = std::make_unique<TovaneUIManagement::UIRootFactory>();
        touchLocker = std::make_unique<TovaneUIManagement::EventSystemToggle>(*uiRoot);
        factory = std::make_unique<TovaneUIManagement::WindowsFactory>(*uiRoot, animations, catalogue);
        // At most three windows lie over each other; opening in a higher layer beyond that
        // replaces the topmost one.
        windows = std::make_unique<TovaneUIManagement::WindowsService>(*factory, *touchLocker, 3);
        // Factory and service need each other, so the factory is built first and told about the
        // service afterwards.
        factory->SetWindowsService(*windows);
        waiting = std::make_unique<TovaneUIManagement::WaitingScreenService>(*uiRoot);
        screens = std::make_unique<TovaneUIManagement::ScreensService>(screenCatalogue);
        uiRoot->CreateUIRoot();
        factory->CreateWindowsRoot();
        listener = &Engine::GameObject::Create("EscapeButtonListener").AddComponent<TovaneUIManagement::EscapeButtonListener>();
        // The listener gets its services here but does not react to back events until a test calls
        // SetListening(true); HandleBackKey works without that.
        listener->Construct(*windows, *waiting, *screens, *touchLocker);
    }

    // The application goes while the services and the journal still exist, because its scene
    // objects may use them as they are destroyed. The sink comes off after it, so errors logged on
    // the way out still have a place to go.
    void TearDown() override {
        app.reset();
        Engine::Log::SetSink(nullptr);
    }

    void RunSeconds(double seconds) {
        // A part of a frame counts as a whole one: 0.01 s is 0.6 frames and runs 1. Taking off
        // 1e-9 keeps a rounding error from adding a frame, so 1.0 s stays at 60 even if the
        // division comes out a hair above.
        int frames = static_cast<int>(std::ceil(seconds / Frame - 1e-9));
        for (int i = 0; i < frames; ++i) app->Step();
    }
    // Long enough for a replacement (a close, then an open) and the end-of-frame destruction.
    void Settle() { RunSeconds(1.0); }

    bool Locked() const { return touchLocker->IsLocked(); }
    Engine::GameObject& WindowsRoot() const { return *factory->WindowsRoot(); }
    // The names of the windows root's children in drawing order, gone objects left out.
    std::vector<std::string> DrawingOrder() const {
        std::vector<std::string> names;
        // A destroyed object stays among the children until the frame ends, so without this test a
        // window just closed would still be listed.
        for (auto& child : WindowsRoot().Children())
            if (!child->PendingDestroy()) names.push_back(child->Name());
        return names;
    }
    // Empty when no window is open, so tests can compare names without checking for null.
    std::string TopmostName() const {
        auto* window = windows->TopmostWindow();
        return window ? window->GetGameObject().Name() : "";
    }
};

} // namespace Tests
