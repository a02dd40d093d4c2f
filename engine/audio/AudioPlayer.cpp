/*
 * Keeps the sound state the game asked for (track, looping, volumes, pause) and passes each change
 * on to a device that can be swapped while running. Resource names go through Locate, which turns
 * them into file paths, before the device sees them. Because the state is held here and not read
 * back from the device, SetDevice can replay it onto a new one.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/SpriteInfo.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
const char* const kSoundExtensions[] = {".ogg", ".wav", "", nullptr};
}

AudioPlayer::AudioPlayer(std::unique_ptr<IAudioDevice> device) : _device(std::move(device)) {
    if (!_device) throw std::invalid_argument("device");
}

std::unique_ptr<AudioPlayer> AudioPlayer::OpenDefault(bool headless) {
    std::unique_ptr<IAudioDevice> device;
    if (!headless) device = MixerAudioDevice::Open();
    if (!device) device = std::make_unique<NullAudioDevice>();
    return std::make_unique<AudioPlayer>(std::move(device));
}

void AudioPlayer::SetDevice(std::unique_ptr<IAudioDevice> device) {
    if (!device) throw std::invalid_argument("device");
    _device = std::move(device);
    // The pause comes last so that it also covers the music just started.
    _device->SetMusicVolume(_musicVolume);
    _device->SetClipVolume(_soundVolume);
    if (!_music.empty())
        if (auto file = Locate(_music)) _device->PlayMusic(*file, _musicLoops);
    if (_paused) _device->Pause();
}

std::optional<std::string> AudioPlayer::Locate(const std::string& resource) const {
    // Only hits are cached; a missing resource is looked up again on each call.
    if (auto known = _located.find(resource); known != _located.end()) return known->second;
    auto file = Resources::FindPath(resource, kSoundExtensions);
    if (!file)
        SpriteInfo::ReportMissing("sound", resource);
    else
        _located.emplace(resource, *file);
    return file;
}

void AudioPlayer::PlayMusic(const std::string& resource, bool loop) {
    _music = resource;
    _musicLoops = loop;
    if (auto file = Locate(resource)) _device->PlayMusic(*file, loop);
    // A track started during a pause must wait for Resume like the rest.
    if (_paused) _device->Pause();
}

void AudioPlayer::StopMusic() {
    // With the name cleared, a later SetDevice does not start the track again.
    _music.clear();
    _device->StopMusic();
}

void AudioPlayer::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    _device->SetMusicVolume(_musicVolume);
}

void AudioPlayer::PlayOneShot(const std::string& resource, float volume) {
    // One-shots asked for while paused are dropped, not queued. Past this check a clip counts as
    // played even if its file is missing.
    if (_paused) return;
    ++_oneShotsPlayed;
    _lastOneShot = resource;
    if (auto file = Locate(resource)) _device->PlayClip(*file, std::clamp(volume, 0.0f, 1.0f));
}

void AudioPlayer::SetSoundVolume(float volume) {
    _soundVolume = std::clamp(volume, 0.0f, 1.0f);
    _device->SetClipVolume(_soundVolume);
}

void AudioPlayer::StopSounds() { _device->StopClips(); }

void AudioPlayer::Pause() {
    _paused = true;
    _device->Pause();
}

void AudioPlayer::Resume() {
    _paused = false;
    _device->Resume();
}

} // namespace Engine
