#pragma once

#include <string>

namespace Services {
class IAudioService;
class IPersistantProgressService;
} // namespace Services

namespace Core {

class SoundJournal;

// One-shot sounds of the sound database by name ("death"), played by the audio service while the
// player has sound on, and noted in the run's sound journal. A component that plays sounds holds
// one, made when the component is.
class Sfx {
public:
    // The audio service, the device settings and the journal of the current run.
    Sfx();
    Sfx(Services::IAudioService& audio, const Services::IPersistantProgressService& progress, SoundJournal& journal)
        : _audio(audio), _progress(progress), _journal(journal) {}

    void Play(const std::string& name) const;

private:
    Services::IAudioService& _audio;
    const Services::IPersistantProgressService& _progress;
    SoundJournal& _journal;
};

} // namespace Core
