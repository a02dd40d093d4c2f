/*
 * Checks what an AudioPlayer passes on when its device is replaced while it is in use. The player
 * starts with a silent device, is given volumes, music and perhaps a pause, and then receives a
 * device that records every request in a list. That list is compared in full, so the order of the
 * calls counts as much as their values.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Stands in for the sound card: writes down what it is asked.
class RecordingDevice final : public IAudioDevice {
public:
    // The player takes ownership of the device, so the calls go to a list that the test holds and
    // can read.
    explicit RecordingDevice(std::vector<std::string>& calls) : _calls(calls) {}
    bool IsNull() const override { return false; }
    void PlayMusic(const std::string& file, bool loop) override {
        // Just the file name is kept, because the folder in front of it differs from run to run.
        _calls.push_back("music " + std::filesystem::path(file).filename().string() + (loop ? " loop" : " once"));
    }
    void StopMusic() override { _calls.push_back("stop music"); }
    void SetMusicVolume(float volume) override {
        // Whole percents make the list easy to compare: 0.7 becomes 70. The cast cuts off, it does
        // not round.
        _calls.push_back("music volume " + std::to_string(static_cast<int>(volume * 100)));
    }
    void PlayClip(const std::string& file, float) override {
        _calls.push_back("clip " + std::filesystem::path(file).filename().string());
    }
    void SetClipVolume(float volume) override {
        _calls.push_back("clip volume " + std::to_string(static_cast<int>(volume * 100)));
    }
    // Leaves no entry, so the lists below say nothing about whether clips were stopped.
    void StopClips() override {}
    void Pause() override { _calls.push_back("pause"); }
    void Resume() override { _calls.push_back("resume"); }

private:
    std::vector<std::string>& _calls;
};

class SoundFolder {
public:
    // The old root is saved before the body sets the new one, so the destructor can put it back
    // for other tests.
    SoundFolder() : _previous(Resources::Root()) {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        _root = std::filesystem::temp_directory_path() / ("dustlantern_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Sounds");
        // The file has to exist under this name, but neither device here decodes it.
        std::ofstream(_root / "Sounds" / "theme.ogg") << "not really ogg";
        Resources::SetRoot(_root.string());
    }
    ~SoundFolder() {
        Resources::SetRoot(_previous);
        // With an error code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

private:
    std::filesystem::path _root;
    std::string _previous;
};

} // namespace

// The sound card opens after the first frame: what was asked of the silent device before
// carries over to it.
TEST(AudioPlayer, ANewDeviceTakesOverVolumesPauseAndTheMusic) {
    SoundFolder sounds;
    struct Case {
        const char* what;
        bool loop;
        bool paused;
        std::vector<std::string> expected;
    };
    // Volumes come first, so the music does not start at the wrong loudness; the pause comes last,
    // as it has to act on music that has been started.
    const Case cases[] = {
        {"looping music", true, false, {"music volume 70", "clip volume 40", "music theme.ogg loop"}},
        {"music played once, paused", false, true, {"music volume 70", "clip volume 40", "music theme.ogg once", "pause"}},
    };
    for (const Case& c : cases) {
        AudioPlayer player(std::make_unique<NullAudioDevice>());
        player.SetMusicVolume(0.7f);
        player.SetSoundVolume(0.4f);
        player.PlayMusic("Sounds/theme", c.loop);
        if (c.paused) player.Pause();
        std::vector<std::string> calls;
        player.SetDevice(std::make_unique<RecordingDevice>(calls));
        EXPECT_EQ(calls, c.expected) << c.what;
        // The answer comes from the new device, not from the silent one it replaced.
        EXPECT_FALSE(player.IsNull());
    }
    AudioPlayer quiet(std::make_unique<NullAudioDevice>());
    std::vector<std::string> calls;
    quiet.SetDevice(std::make_unique<RecordingDevice>(calls));
    // Volumes are passed on even when nobody set them: full volume is the default.
    EXPECT_EQ(calls, (std::vector<std::string>{"music volume 100", "clip volume 100"})) << "no music asked: none started";
    EXPECT_THROW(quiet.SetDevice(nullptr), std::invalid_argument);
}
