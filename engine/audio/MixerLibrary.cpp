/*
 * Opens SDL2_mixer at run time and fills a table of function pointers from it. Load tries the
 * platform's file names, then resolves every function, and returns either a complete library or
 * null with the reason in error. The object owns the library handle, so the pointers are valid
 * only while it lives.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#include <string>

namespace Engine {

namespace {
// Tried in this order; the first that loads is used.
const char* const kNames[] = {
#if defined(_WIN32)
    "SDL2_mixer.dll",
#elif defined(__APPLE__)
    "libSDL2_mixer-2.0.0.dylib",
    "libSDL2_mixer.dylib",
#else
    "libSDL2_mixer-2.0.so.0",
    "libSDL2_mixer.so",
#endif
};

// F is deduced from the member being filled, so the cast takes its signature from the header, and
// that declaration must match the real function.
template <typename F>
bool Resolve(void* handle, F& function, const char* name) {
    function = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
    return function != nullptr;
}
} // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::Load(std::string& error) {
    std::unique_ptr<MixerLibrary> library(new MixerLibrary());
    for (const char* name : kNames)
        if ((library->_handle = SDL_LoadObject(name))) break;
    if (!library->_handle) {
        error = std::string("SDL2_mixer not found: ") + SDL_GetError();
        return nullptr;
    }
    void* h = library->_handle;
    MixerLibrary& l = *library;
    // The chain stops at the first name not found, so the SDL_GetError below is about that one.
    bool all = Resolve(h, l.Init, "Mix_Init") && Resolve(h, l.OpenAudio, "Mix_OpenAudio") &&
               Resolve(h, l.CloseAudio, "Mix_CloseAudio") && Resolve(h, l.AllocateChannels, "Mix_AllocateChannels") &&
               Resolve(h, l.LoadMUS, "Mix_LoadMUS") && Resolve(h, l.FreeMusic, "Mix_FreeMusic") &&
               Resolve(h, l.PlayMusic, "Mix_PlayMusic") && Resolve(h, l.HaltMusic, "Mix_HaltMusic") &&
               Resolve(h, l.VolumeMusic, "Mix_VolumeMusic") && Resolve(h, l.PauseMusic, "Mix_PauseMusic") &&
               Resolve(h, l.ResumeMusic, "Mix_ResumeMusic") && Resolve(h, l.LoadWAV_RW, "Mix_LoadWAV_RW") &&
               Resolve(h, l.FreeChunk, "Mix_FreeChunk") && Resolve(h, l.PlayChannelTimed, "Mix_PlayChannelTimed") &&
               Resolve(h, l.HaltChannel, "Mix_HaltChannel") && Resolve(h, l.Volume, "Mix_Volume") &&
               Resolve(h, l.Pause, "Mix_Pause") && Resolve(h, l.Resume, "Mix_Resume");
    if (!all) {
        error = std::string("SDL2_mixer is incomplete: ") + SDL_GetError();
        // Returning null destroys library, which unloads the handle; callers thus never see a
        // table with gaps and need not check each pointer.
        return nullptr;
    }
    return library;
}

MixerLibrary::~MixerLibrary() {
    // _handle is null when no file name loaded.
    if (_handle) SDL_UnloadObject(_handle);
}

} // namespace Engine
