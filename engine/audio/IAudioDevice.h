#pragma once

#include <string>

namespace Engine {

// Plays sound files: one looping music track and any number of one-shot clips.
// Volumes are 0..1.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual bool IsNull() const = 0;
    virtual void PlayMusic(const std::string& file, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayClip(const std::string& file, float volume) = 0;
    virtual void SetClipVolume(float volume) = 0;
    // Ends every one-shot still sounding; the music goes on.
    virtual void StopClips() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace Engine
