#pragma once

#include <memory>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct SDL_RWops;

namespace Engine {

// SDL2_mixer, loaded when sound is first opened rather than with the program: it brings
// a dozen libraries of its own (a MIDI synthesiser among them) that nothing before the
// first frame needs.
class MixerLibrary {
public:
    // The loaded library, or null (with the reason in `error`) when it cannot be found.
    static std::unique_ptr<MixerLibrary> Load(std::string& error);
    MixerLibrary(const MixerLibrary&) = delete;
    MixerLibrary& operator=(const MixerLibrary&) = delete;
    ~MixerLibrary();

    int (*Init)(int flags) = nullptr;
    int (*OpenAudio)(int frequency, unsigned short format, int channels, int chunkSize) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int channels) = nullptr;
    Mix_Music* (*LoadMUS)(const char* file) = nullptr;
    void (*FreeMusic)(Mix_Music* music) = nullptr;
    int (*PlayMusic)(Mix_Music* music, int loops) = nullptr;
    int (*HaltMusic)() = nullptr;
    int (*VolumeMusic)(int volume) = nullptr;
    void (*PauseMusic)() = nullptr;
    void (*ResumeMusic)() = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    void (*Pause)(int channel) = nullptr;
    void (*Resume)(int channel) = nullptr;

private:
    MixerLibrary() = default;
    void* _handle = nullptr;
};

} // namespace Engine
