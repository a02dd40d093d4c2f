/*
 * Defines the item kinds, with a log name and a validity test for them.
 */
#pragma once

#include <cstdint>

namespace Core {

// Saved as its integer value.
enum class ItemType : std::int32_t {
    // These values are in saved records, so renumbering would change the kind of items already
    // saved.
    Standard = 0,
    Generator = 1,
    GeneratorDetail = 2,
};

constexpr const char* ToString(ItemType type) {
    switch (type) {
    case ItemType::Standard: return "Standard";
    case ItemType::Generator: return "Generator";
    case ItemType::GeneratorDetail: return "GeneratorDetail";
    }
    // Reached by an integer cast outside the list, such as 7.
    return "Unknown";
}

constexpr bool IsKnown(ItemType type) {
    return type == ItemType::Standard || type == ItemType::Generator || type == ItemType::GeneratorDetail;
}

} // namespace Core
