/*
 * Plays music and clips through SDL2_mixer functions loaded at run time. Open loads the library,
 * starts SDL's audio and opens the mixer, returning null with a log line if one of these fails.
 * One music track is held at a time and freed when replaced, while loaded clips stay in _clips
 * until the destructor.
 */
#include "engine/audio/MixerAudioDevice.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Maps 0..1 to SDL_mixer's 0..128: 0.5 gives 64, and 1.7 is clamped first and gives 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    std::string error;
    std::unique_ptr<MixerLibrary> mixer = MixerLibrary::Load(error);
    if (!mixer) {
        Log::Info("no sound: " + error);
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    mixer->Init(MIX_INIT_OGG);
    if (mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("no sound: ") + SDL_GetError());
        // Balances the SDL_InitSubSystem above; the library unloads when mixer goes out of scope.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->AllocateChannels(16);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(std::move(mixer)));
}

MixerAudioDevice::MixerAudioDevice(std::unique_ptr<MixerLibrary> mixer) : _mixer(std::move(mixer)) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback halts before music and chunks are freed, and they are freed before the audio
    // closes. _mixer is destroyed after this body, so its function pointers stay valid throughout.
    _mixer->HaltChannel(-1);
    _mixer->HaltMusic();
    if (_music) _mixer->FreeMusic(_music);
    for (auto& [file, chunk] : _clips)
        if (chunk) _mixer->FreeChunk(chunk);
    _mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::PlayMusic(const std::string& file, bool loop) {
    StopMusic();
    _music = _mixer->LoadMUS(file.c_str());
    if (!_music) {
        Log::Warning("cannot play the music " + file + ": " + SDL_GetError());
        return;
    }
    // For Mix_PlayMusic, -1 loops without end and 1 plays once.
    _mixer->PlayMusic(_music, loop ? -1 : 1);
}

void MixerAudioDevice::StopMusic() {
    _mixer->HaltMusic();
    if (_music) _mixer->FreeMusic(_music);
    _music = nullptr;
}

void MixerAudioDevice::SetMusicVolume(float volume) { _mixer->VolumeMusic(MixVolume(volume)); }

Mix_Chunk* MixerAudioDevice::Clip(const std::string& file) {
    auto it = _clips.find(file);
    if (it != _clips.end()) return it->second;
    Mix_Chunk* chunk = _mixer->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) Log::Warning("cannot play the sound " + file + ": " + SDL_GetError());
    // A failed load is stored as null too, so it is logged once and not tried again.
    _clips[file] = chunk;
    return chunk;
}

void MixerAudioDevice::PlayClip(const std::string& file, float volume) {
    Mix_Chunk* chunk = Clip(file);
    if (!chunk) return;
    // Channel -1 asks for a free one; with all 16 busy the call returns -1 and the clip is
    // dropped.
    int channel = _mixer->PlayChannelTimed(-1, chunk, 0, -1);
    // A channel keeps the volume of its previous clip, so each play sets it: 0.5 with _clipVolume
    // 0.5 gives 32.
    if (channel >= 0) _mixer->Volume(channel, MixVolume(volume * _clipVolume));
}

void MixerAudioDevice::SetClipVolume(float volume) { _clipVolume = std::clamp(volume, 0.0f, 1.0f); }

void MixerAudioDevice::StopClips() { _mixer->HaltChannel(-1); }

void MixerAudioDevice::Pause() {
    _mixer->PauseMusic();
    _mixer->Pause(-1);
}

void MixerAudioDevice::Resume() {
    _mixer->ResumeMusic();
    _mixer->Resume(-1);
}

} // namespace Engine
