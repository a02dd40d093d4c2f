#include "engine/audio/MixerAudioDevice.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    for (auto& [file, chunk] : _clips)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::PlayMusic(const std::string& file, bool loop) {
    StopMusic();
    _music = Mix_LoadMUS(file.c_str());
    if (!_music) {
        Log::Warning("cannot play the music " + file + ": " + Mix_GetError());
        return;
    }
    Mix_PlayMusic(_music, loop ? -1 : 1);
}

void MixerAudioDevice::StopMusic() {
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    _music = nullptr;
}

void MixerAudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

Mix_Chunk* MixerAudioDevice::Clip(const std::string& file) {
    auto it = _clips.find(file);
    if (it != _clips.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("cannot play the sound " + file + ": " + Mix_GetError());
    _clips[file] = chunk;
    return chunk;
}

void MixerAudioDevice::PlayClip(const std::string& file, float volume) {
    Mix_Chunk* chunk = Clip(file);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume * _clipVolume));
}

void MixerAudioDevice::SetClipVolume(float volume) { _clipVolume = std::clamp(volume, 0.0f, 1.0f); }

void MixerAudioDevice::StopClips() { Mix_HaltChannel(-1); }

void MixerAudioDevice::Pause() {
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void MixerAudioDevice::Resume() {
    Mix_ResumeMusic();
    Mix_Resume(-1);
}

} // namespace Engine
