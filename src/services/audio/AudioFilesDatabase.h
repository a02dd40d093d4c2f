#pragma once

#include "services/audio/AudioData.h"

#include <string>
#include <string_view>
#include <vector>

namespace TovaneSounds {

// The sound database: a table with the header "name,clip" and one row per sound.
class AudioFilesDatabase {
public:
    static constexpr const char* ResourcePath = "Audio Files Database";

    AudioFilesDatabase() = default;
    explicit AudioFilesDatabase(std::vector<AudioData> audioFiles) : _audioFiles(std::move(audioFiles)) {}

    // Throws std::invalid_argument when the header lacks "name" or "clip", or a row has no
    // name; the message names the line.
    static AudioFilesDatabase Parse(std::string_view csvText);
    // The shipped database; empty (and a warning) when the resource is missing, so a build
    // without sounds still plays, silently.
    static AudioFilesDatabase Load();

    const std::vector<AudioData>& AudioFiles() const { return _audioFiles; }

private:
    std::vector<AudioData> _audioFiles;
};

} // namespace TovaneSounds
