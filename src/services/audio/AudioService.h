#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "infrastructure/registry/IDisposable.h"
#include "services/audio/AudioFilesDatabase.h"
#include "services/audio/IAudioService.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Engine {
class AudioPlayer;
}

namespace Data {
class LocalDeviceSettings;
}

namespace Services {

class AudioServiceObject;
class IPersistantProgressService;

// Plays through the engine's audio player: its music track is the melody source, its
// one-shot channels the sound source. The settings are read at every play, so switching
// sound off silences the next sound at once.
class AudioService final : public IAudioService, public Infrastructure::IDisposable {
public:
    static constexpr float MelodyVolume = 0.7f;
    static constexpr const char* ObjectName = "AudioService";

    // The shipped database and the running application's player (none in tools: silent).
    explicit AudioService(IPersistantProgressService& progress);
    // Throws std::invalid_argument "Invalid audio file name " + name for a row that is no
    // sound, and "Duplicate audio file name " for a second row of the same sound. A row
    // without a clip, or whose clip file is missing, is reported once and stays silent.
    AudioService(IPersistantProgressService& progress, Engine::AudioPlayer* player,
                 const TovaneSounds::AudioFilesDatabase& database);
    ~AudioService() override;

    void PlayMelody(TovaneSounds::AudioFileName audioFileName) override;
    void PlayMelody() override;
    void PauseMelody() override;
    void PlaySoundOneShot(TovaneSounds::AudioFileName audioFileName) override;
    void PlaySoundOneShot(std::string_view name) override;
    void StopSound() override;
    void Initialize() override;
    void Dispose() override;

    bool MelodyPlaying() const { return _melodyPlaying; }
    // The clip of a sound, or nothing when the database gave it none (or a missing file).
    std::optional<std::string> ClipOf(TovaneSounds::AudioFileName name) const;

    // From the scene object: the game went to the background or came back.
    void OnApplicationFocus(bool hasFocus);

private:
    void MapClips(const TovaneSounds::AudioFilesDatabase& database);
    void CreateSceneObject();
    void OnSettingsChanged();
    const Data::LocalDeviceSettings& Settings() const;
    void ReportOnce(const std::string& key, const std::string& message);

    IPersistantProgressService& _progress;
    Engine::AudioPlayer* _player;
    std::map<TovaneSounds::AudioFileName, std::string> _audioFiles;
    std::optional<TovaneSounds::AudioFileName> _melody;
    bool _melodyPlaying = false;
    bool _initialized = false;
    Engine::Connection _settingsChanged;
    Engine::Ref<AudioServiceObject> _object;
    std::set<std::string> _reported;
};

} // namespace Services
