/*
 * Opens the settings window from the game screen and checks that its four switches, the saved
 * record and the running game agree. The record is one JSON text under a single key, so the tests
 * compare it whole and notice both a wrong value and an unwanted write. Tests that need other
 * starting values write the record before Start, since the game loads it then. The audio tests
 * look past the switch at the music and the sounds played by the headless backend.
 */
#include "data/progress/LocalDeviceSettings.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "infrastructure/registry/GameContext.h"
#include "services/audio/AudioService.h"
#include "services/audio/IAudioService.h"
#include "tests/src/ui/windows/GameWindowsSession.h"
#include "ui/windows/WindowSettings.h"
#include "ui_management/Darken.h"

using WindowsTesting::GameWindowsSession;

namespace {

class SettingsWindow : public GameWindowsSession {
protected:
    // Looks the switch up by name on each call, so it also finds the new one after the window was
    // closed and opened again. It uses EXPECT because the ASSERT macros need a function that
    // returns void.
    Engine::Toggle& SwitchNamed(const std::string& name) {
        auto spot = Target(name);
        EXPECT_TRUE(spot) << name;
        auto* toggle = spot ? spot->object->GetComponent<Engine::Toggle>() : nullptr;
        EXPECT_NE(toggle, nullptr) << name;
        return *toggle;
    }
};

} // namespace

TEST_F(SettingsWindow, TheCogOpensItOverABlackBackdropAtSeventyPercent) {
    Start();
    Tap("settings");
    ASSERT_NE(Topmost<UI::WindowSettings>(), nullptr);
    TovaneUIManagement::Darken* darken = Windows().Darken();
    ASSERT_NE(darken, nullptr);
    auto* image = darken->GetGameObject().GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    // The alpha is read after the second that Tap lets pass, when the backdrop has reached its
    // final darkness.
    EXPECT_NEAR(image->GetColor().a, 0.7f, 0.01f);
    EXPECT_EQ(image->GetColor().r, 0.0f);
    Tap("window-close");
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
}

namespace {

std::string SavedSettings(const Engine::MemoryKeyValueStore& store) { return store.GetString("LocalDeviceSettings"); }

} // namespace

TEST_F(SettingsWindow, SwitchesStartFromTheSavedSettingsWithoutWriting) {
    // Music and push start off while sound and haptic start on, so switches that ignored the
    // record and showed one common default would fail.
    store.SetString("LocalDeviceSettings", R"({"_isSound":true,"_isMusic":false,"_isHaptic":true,"_isSendPush":false})");
    Start();
    // Written only by the switches: any write of the record replaces the text.
    store.SetString("LocalDeviceSettings", R"({"_isSound":true, "_isMusic":false,"_isHaptic":true,"_isSendPush":false})");
    Tap("settings");
    EXPECT_TRUE(SwitchNamed("toggle-sound").IsOn());
    EXPECT_FALSE(SwitchNamed("toggle-music").IsOn());
    EXPECT_TRUE(SwitchNamed("toggle-haptic").IsOn());
    EXPECT_FALSE(SwitchNamed("toggle-push").IsOn());
    // The text put in after the start has an extra space before "_isMusic". A rewritten record
    // would lose it, even with the same values.
    EXPECT_EQ(SavedSettings(store), R"({"_isSound":true, "_isMusic":false,"_isHaptic":true,"_isSendPush":false})");
}

TEST_F(SettingsWindow, EachSwitchWritesItsSettingInTheFrameOfTheTap) {
    struct Case {
        const char* name;
        const char* saved;
    };
    // The rows build on each other: the switches are turned off one after another and stay off, so
    // the third row already has sound, music and haptic false. Reordering the rows means changing
    // the saved texts.
    const Case cases[] = {
        {"toggle-sound", R"({"_isSound":false,"_isMusic":true,"_isHaptic":true,"_isSendPush":true})"},
        {"toggle-music", R"({"_isSound":false,"_isMusic":false,"_isHaptic":true,"_isSendPush":true})"},
        {"toggle-haptic", R"({"_isSound":false,"_isMusic":false,"_isHaptic":false,"_isSendPush":true})"},
        {"toggle-push", R"({"_isSound":false,"_isMusic":false,"_isHaptic":false,"_isSendPush":false})"},
    };
    Start();
    Tap("settings");
    for (const Case& c : cases) {
        auto spot = Target(c.name);
        ASSERT_TRUE(spot) << c.name;
        // Pressed by hand with one frame for the press and one for the release, and the record is
        // compared right after that. A save delayed to a later frame would fail here.
        backend->Inject({Engine::InputEvent::Type::PointerDown, spot->point});
        session->RunFrames(1);
        backend->Inject({Engine::InputEvent::Type::PointerUp, spot->point});
        session->RunFrames(1);
        EXPECT_EQ(SavedSettings(store), c.saved) << c.name;
        EXPECT_FALSE(SwitchNamed(c.name).IsOn()) << c.name;
    }
    // Shown as left when the window opens again.
    Tap("window-close");
    Tap("settings");
    for (const Case& c : cases) EXPECT_FALSE(SwitchNamed(c.name).IsOn()) << c.name;
}

TEST_F(SettingsWindow, AnOffSwitchShowsItsOffFaceAndADimmedIcon) {
    store.SetString("LocalDeviceSettings", R"({"_isSound":false,"_isMusic":true,"_isHaptic":true,"_isSendPush":true})");
    Start();
    Tap("settings");
    // The object is kept across the tap below, which works because the window stays open and the
    // switch changes in place.
    Engine::GameObject* sound = Target("toggle-sound")->object;
    EXPECT_FALSE(sound->Find("On")->ActiveSelf());
    EXPECT_TRUE(sound->Find("Off")->ActiveSelf());
    // The icon is not part of the switch but sits beside it, so it is reached through the parent.
    auto* icon = sound->Parent()->Find("Icon")->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(icon->Alpha, 0.5f);
    Tap("toggle-sound");
    EXPECT_TRUE(sound->Find("On")->ActiveSelf());
    EXPECT_FALSE(sound->Find("Off")->ActiveSelf());
    EXPECT_FLOAT_EQ(icon->Alpha, 1.0f);
}

TEST_F(SettingsWindow, MusicOffStopsTheMelodyAtOnceAndOnStartsItAgain) {
    Start();
    // The test asks the concrete audio service whether the melody plays, so the interface is cast
    // and the result checked.
    auto* audio = dynamic_cast<Services::AudioService*>(
        Infrastructure::GameContext::Current().Services().Single<Services::IAudioService>());
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->MelodyPlaying());
    Tap("settings");
    // A settle of 0 leaves just the two frames of the tap, so the melody has to stop with the
    // switch and not after a fade or a delay.
    Tap("toggle-music", 0);
    EXPECT_FALSE(audio->MelodyPlaying());
    EXPECT_EQ(backend->Audio().CurrentMusic(), "");
    Tap("toggle-music", 0);
    EXPECT_TRUE(audio->MelodyPlaying());
    EXPECT_NE(backend->Audio().CurrentMusic(), "");
}

TEST_F(SettingsWindow, SoundOffSilencesTheNextTapAtOnce) {
    Start();
    Tap("settings");
    // Counted after the window has opened, so the click of the settings button is not included.
    // The close button then adds exactly one.
    long long before = backend->Audio().OneShotsPlayed();
    Tap("window-close");
    EXPECT_EQ(backend->Audio().OneShotsPlayed(), before + 1) << "the close button clicks while sound is on";
    Tap("settings");
    Tap("toggle-sound", 0);
    // Counted after the switch was tapped, so a sound made by that tap does not matter. Closing
    // and opening the window afterwards are two taps that must add nothing.
    long long afterOff = backend->Audio().OneShotsPlayed();
    Tap("window-close");
    Tap("settings");
    EXPECT_EQ(backend->Audio().OneShotsPlayed(), afterOff);
}
