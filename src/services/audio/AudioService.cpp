/*
 * Maps each known sound to its clip once, at construction, and then serves play requests from that
 * map. A request passes the device settings first, then the clip look-up, and only then reaches
 * the player; without a player the requests do nothing audible, but the melody state is still
 * tracked. Initialize must run before settings changes act on what is already sounding. The scene
 * object holds a pointer back to the service for focus changes, which the destructor clears.
 */
#include "services/audio/AudioService.h"

#include "data/progress/LocalDeviceSettings.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backend/IBackend.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "services/audio/AudioServiceObject.h"
#include "services/progress/IPersistantProgressService.h"

#include <stdexcept>

namespace Services {

using TovaneSounds::AudioFileName;

namespace {

const char* const SoundExtensions[] = {".ogg", ".wav", "", nullptr};

Engine::AudioPlayer* CurrentPlayer() {
    Engine::Application* app = Engine::Application::Current();
    return app ? &app->Backend().Audio() : nullptr;
}

} // namespace

AudioService::AudioService(IPersistantProgressService& progress)
    : AudioService(progress, CurrentPlayer(), TovaneSounds::AudioFilesDatabase::Load()) {}

// MapClips comes before CreateSceneObject because it can throw: the destructor does not run for a
// half-built service, so a scene object made earlier would keep a pointer to it.
AudioService::AudioService(IPersistantProgressService& progress, Engine::AudioPlayer* player,
                           const TovaneSounds::AudioFilesDatabase& database)
    : _progress(progress), _player(player) {
    MapClips(database);
    if (_player) _player->SetMusicVolume(MelodyVolume);
    CreateSceneObject();
}

AudioService::~AudioService() {
    // The scene object may outlive the service when the registry is cleared first.
    if (AudioServiceObject* object = _object.Get()) object->Construct(nullptr);
}

void AudioService::MapClips(const TovaneSounds::AudioFilesDatabase& database) {
    // Kept apart from _audioFiles because rows without a usable clip never get into the map. A row
    // "merge" with no clip followed by "Merge" with one is still a duplicate.
    std::set<AudioFileName> seen;
    for (const TovaneSounds::AudioData& row : database.AudioFiles()) {
        std::optional<AudioFileName> name = TovaneSounds::ParseAudioFileName(row.name);
        if (!name) throw std::invalid_argument("Invalid audio file name " + row.name);
        if (!seen.insert(*name).second)
            throw std::invalid_argument("Duplicate audio file name " + row.name + " (line " + std::to_string(row.line) + ")");
        std::string where = "sound database line " + std::to_string(row.line) + " (" + row.name + ")";
        if (row.clip.empty()) {
            Engine::Log::Warning(where + ": no clip; the sound stays silent");
            continue;
        }
        if (!Engine::Resources::FindPath(row.clip, SoundExtensions)) {
            Engine::Log::Warning(where + ": missing clip " + row.clip + "; the sound stays silent");
            continue;
        }
        _audioFiles[*name] = row.clip;
    }
}

void AudioService::CreateSceneObject() {
    // Without a world there is no object to receive focus changes, so _object stays empty and the
    // destructor has nothing to detach.
    if (!Engine::World::HasCurrent()) return;
    Engine::GameObject& object = Engine::GameObject::Create(ObjectName);
    Engine::GameObject::DontDestroyOnLoad(&object);
    AudioServiceObject& component = object.AddComponent<AudioServiceObject>();
    component.Construct(this);
    _object = &component;
}

const Data::LocalDeviceSettings& AudioService::Settings() const { return _progress.GetProgress<Data::LocalDeviceSettings>(); }

std::optional<std::string> AudioService::ClipOf(AudioFileName name) const {
    auto it = _audioFiles.find(name);
    if (it == _audioFiles.end()) return std::nullopt;
    return it->second;
}

void AudioService::PlayMelody(AudioFileName audioFileName) {
    // The return comes before _melody is set, so a melody requested while music is off is not
    // remembered, and a later PlayMelody() does not start it.
    if (!Settings().IsMusicOn()) return;
    if (!ClipOf(audioFileName)) {
        ReportOnce(std::string(TovaneSounds::ToString(audioFileName)), "no clip for the melody ");
        return;
    }
    _melody = audioFileName;
    PlayMelody();
}

void AudioService::PlayMelody() {
    if (!Settings().IsMusicOn() || !_melody) return;
    // The dereference relies on _melody being set only after ClipOf found a clip, and on
    // _audioFiles staying unchanged after construction. Removing entries later would break this.
    if (_player) _player->PlayMusic(*ClipOf(*_melody), true);
    // Set even without a player, so MelodyPlaying reports the requested state rather than audible
    // output.
    _melodyPlaying = true;
}

// Starting again always begins at the top, so pausing the melody is stopping it.
void AudioService::PauseMelody() {
    if (_melodyPlaying && _player) _player->StopMusic();
    // _melody keeps its value, which lets PlayMelody() start the same sound again.
    _melodyPlaying = false;
}

void AudioService::PlaySoundOneShot(AudioFileName audioFileName) {
    if (!Settings().IsSoundOn()) return;
    std::optional<std::string> clip = ClipOf(audioFileName);
    if (!clip) {
        ReportOnce(std::string(TovaneSounds::ToString(audioFileName)), "no clip for the sound ");
        return;
    }
    if (_player) _player->PlayOneShot(*clip);
}

// The name is resolved before the sound setting is read, so an unknown name is reported even while
// sound is off.
void AudioService::PlaySoundOneShot(std::string_view name) {
    std::optional<AudioFileName> value = TovaneSounds::ParseAudioFileName(name);
    if (!value) {
        ReportOnce(std::string(name), "unknown sound ");
        return;
    }
    PlaySoundOneShot(*value);
}

void AudioService::StopSound() {
    if (_player) _player->StopSounds();
}

void AudioService::Initialize() {
    // Repeated calls keep the one subscription; Dispose resets the flag, so a later Initialize
    // subscribes anew.
    if (_initialized) return;
    _initialized = true;
    _settingsChanged = _progress.GetProgress<Data::LocalDeviceSettings>().Changed.Subscribe([this] { OnSettingsChanged(); });
}

void AudioService::OnSettingsChanged() {
    Engine::Log::Debug("OnSettingsChanged");
    const Data::LocalDeviceSettings& settings = Settings();
    if (!settings.IsMusicOn() && _melodyPlaying) PauseMelody();
    if (!settings.IsSoundOn()) StopSound();
    // Starts AudioFileName::music whichever melody was chosen before. A melody already playing is
    // left alone, so changing an unrelated setting does not send it back to the beginning.
    if (settings.IsMusicOn() && !_melodyPlaying) PlayMelody(AudioFileName::music);
}

// Ends only the following of settings: whatever is playing goes on, and play requests still work.
void AudioService::Dispose() {
    Engine::Log::Debug("Dispose audio ");
    _settingsChanged.Disconnect();
    _initialized = false;
}

void AudioService::OnApplicationFocus(bool hasFocus) {
    if (!_player) return;
    if (hasFocus)
        _player->Resume();
    else
        _player->Pause();
}

void AudioService::ReportOnce(const std::string& key, const std::string& message) {
    // The set holds the whole text, so one sound can be reported once as a melody and once as a
    // one-shot.
    if (_reported.insert(message + key).second) Engine::Log::Warning(message + key);
}

} // namespace Services
