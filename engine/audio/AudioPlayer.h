#pragma once

#include "engine/audio/IAudioDevice.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

// The game's sound: one looping music track and one-shot clips, named by resource path
// ("Sounds/button_click"; WAV or OGG). A missing file is logged once and stays silent.
class AudioPlayer {
public:
    explicit AudioPlayer(std::unique_ptr<IAudioDevice> device);
    // The sound card when one opens, otherwise the null device; never fails.
    static std::unique_ptr<AudioPlayer> OpenDefault(bool headless);
    // Changes the device under the player (the sound card opened after the first frame):
    // volumes, pause and the looping music carry over.
    void SetDevice(std::unique_ptr<IAudioDevice> device);

    bool IsNull() const { return _device->IsNull(); }

    void PlayMusic(const std::string& resource, bool loop = true);
    void StopMusic();
    const std::string& CurrentMusic() const { return _music; }
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);

    void PlayOneShot(const std::string& resource, float volume = 1);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);
    // Ends the one-shots still sounding.
    void StopSounds();
    // One-shots accepted since creation (not while paused) and the last of them: lets
    // headless runs and tests hear what would have played.
    long long OneShotsPlayed() const { return _oneShotsPlayed; }
    const std::string& LastOneShot() const { return _lastOneShot; }

    bool Paused() const { return _paused; }
    void Pause();
    void Resume();

private:
    std::optional<std::string> Locate(const std::string& resource) const;

    std::unique_ptr<IAudioDevice> _device;
    std::string _music;
    bool _musicLoops = true;
    float _musicVolume = 1;
    float _soundVolume = 1;
    bool _paused = false;
    long long _oneShotsPlayed = 0;
    std::string _lastOneShot;
    // Files found on disk, by resource: a sound plays often, the folder stays as it is.
    mutable std::unordered_map<std::string, std::string> _located;
};

} // namespace Engine
