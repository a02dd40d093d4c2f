#pragma once

#include "engine/audio/IAudioDevice.h"

namespace Engine {

// Accepts every call and plays nothing: headless runs and machines without a sound card.
class NullAudioDevice : public IAudioDevice {
public:
    bool IsNull() const override { return true; }
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void PlayClip(const std::string&, float) override {}
    void SetClipVolume(float) override {}
    void StopClips() override {}
    void Pause() override {}
    void Resume() override {}
};

} // namespace Engine
