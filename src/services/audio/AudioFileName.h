#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TovaneSounds {

// Every sound the game plays; a value's name is also its row in the sound database.
enum class AudioFileName {
    attack_1 = 0,
    attack_2 = 1,
    attack_3 = 2,
    bell = 3,
    billie = 4,
    bullet_1 = 5,
    bullet_2 = 6,
    bullet_3 = 7,
    button_click = 8,
    death = 9,
    delete_zombie = 10,
    done_mission = 11,
    fire = 12,
    generator_refresh = 13,
    get_resources = 14,
    level_complete = 15,
    uzi_shots = 16,
    merge = 17,
    music = 18,
    new_item = 19,
    new_mission = 20,
    not_enough_space = 21,
    purchase_sucsess = 22,
    rebekka = 23,
    shotgun = 24,
    shuffle = 25,
    unlock = 26,
};

inline constexpr int AudioFileNameCount = 27;

// "merge" for AudioFileName::merge.
std::string_view ToString(AudioFileName name);
// The value whose name matches, ignoring letter case ("Merge" is merge); nothing otherwise.
std::optional<AudioFileName> ParseAudioFileName(std::string_view name);

} // namespace TovaneSounds
