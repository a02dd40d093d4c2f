#pragma once

namespace Services {

// Category and resource names as the tables, rewards and collectors spell them.
struct CategoriesNames {
    static constexpr const char* Weapon = "weapon";
    static constexpr const char* Food = "food";
    static constexpr const char* Cloth = "cloth";
    static constexpr const char* Experience = "experience";
    static constexpr const char* Energy = "energy";
    static constexpr const char* Ammunition = "ammunition";
    // A resource, not a board category.
    static constexpr const char* Crystals = "crystals";
};

} // namespace Services
