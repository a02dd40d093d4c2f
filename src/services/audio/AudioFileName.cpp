/*
 * Converts between sound values and their text names through one table, so both directions share a
 * single spelling.
 */
#include "services/audio/AudioFileName.h"

#include <array>
#include <cctype>

namespace TovaneSounds {

namespace {

// The position is the enum value: merge is 17 and stands at index 17. A new sound needs its entry
// at the matching index and a higher AudioFileNameCount; with too few entries the array ends in
// empty views, which an empty name would match.
constexpr std::array<std::string_view, AudioFileNameCount> Names{
    "attack_1",         "attack_2",         "attack_3",  "bell",          "billie",       "bullet_1", "bullet_2",
    "bullet_3",         "button_click",     "death",     "delete_zombie", "done_mission", "fire",     "generator_refresh",
    "get_resources",    "level_complete",   "uzi_shots", "merge",         "music",        "new_item", "new_mission",
    "not_enough_space", "purchase_sucsess", "rebekka",   "shotgun",       "shuffle",      "unlock",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

std::string_view ToString(AudioFileName name) {
    auto index = static_cast<std::size_t>(name);
    return index < Names.size() ? Names[index] : std::string_view{};
}

std::optional<AudioFileName> ParseAudioFileName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (EqualsIgnoringCase(Names[i], name)) return static_cast<AudioFileName>(i);
    return std::nullopt;
}

} // namespace TovaneSounds
