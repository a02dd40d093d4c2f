#pragma once

#include "engine/audio/IAudioDevice.h"

#include <map>
#include <memory>
#include <string>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace Engine {

class MixerLibrary;

// SDL2_mixer on the default sound card, the library loaded when the device opens.
// Open() fails softly: callers fall back to the null device.
class MixerAudioDevice : public IAudioDevice {
public:
    // The device, or nothing when no sound card opens.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    bool IsNull() const override { return false; }
    void PlayMusic(const std::string& file, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayClip(const std::string& file, float volume) override;
    void SetClipVolume(float volume) override;
    void StopClips() override;
    void Pause() override;
    void Resume() override;

private:
    explicit MixerAudioDevice(std::unique_ptr<MixerLibrary> mixer);
    Mix_Chunk* Clip(const std::string& file);

    std::unique_ptr<MixerLibrary> _mixer;
    Mix_Music* _music = nullptr;
    std::map<std::string, Mix_Chunk*> _clips;
    float _clipVolume = 1;
};

} // namespace Engine
