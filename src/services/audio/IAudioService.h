#pragma once

#include "infrastructure/registry/IService.h"
#include "services/audio/AudioFileName.h"

#include <string_view>

namespace Services {

// The background melody and one-shot sounds, both obeying the device settings.
class IAudioService : public Infrastructure::IService {
public:
    // When music is on: the melody becomes that sound and starts from its beginning.
    virtual void PlayMelody(TovaneSounds::AudioFileName audioFileName) = 0;
    // When music is on and a melody was chosen: starts it again.
    virtual void PlayMelody() = 0;
    virtual void PauseMelody() = 0;
    // When sound is on: plays the clip once; sounds may overlap. A name without a clip
    // plays nothing.
    virtual void PlaySoundOneShot(TovaneSounds::AudioFileName audioFileName) = 0;
    // The same by name ("merge"); a name that is no sound is logged once and plays nothing.
    virtual void PlaySoundOneShot(std::string_view name) = 0;
    // Ends the one-shots still sounding.
    virtual void StopSound() = 0;
    // Starts following the device settings' changes.
    virtual void Initialize() = 0;
};

} // namespace Services
