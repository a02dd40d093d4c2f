#pragma once

#include <string>
#include <vector>

namespace Core {

// One-shot sounds of the sound database by name ("death"), played by the audio service while the
// player has sound on. Silent without the audio service (tools, plain unit tests).
class Sfx {
public:
    Sfx() = delete;
    static void Play(const std::string& name);
    // Every name played since the last Reset, in order; lets tests hear the scene.
    static const std::vector<std::string>& Played();
    static void Reset();
};

} // namespace Core
