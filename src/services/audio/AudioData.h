#pragma once

#include <string>

namespace TovaneSounds {

// One row of the sound database: a sound's name and its clip, a resource path without
// extension ("Sounds/merge").
struct AudioData {
    std::string name;
    std::string clip;
    // Source line of the row, for messages.
    int line = 0;
};

} // namespace TovaneSounds
