#pragma once

namespace Core {

// The item templates "Item", "ItemGenerator" and "ItemResource": one object per item
// carrying its behaviours, with the picture and the markers as children.
class ItemTemplates {
public:
    static constexpr float CellSize = 140;
    static constexpr float PictureSize = 112;

    ItemTemplates() = delete;
    // Registers the three templates unless they already are.
    static void RegisterAll();
};

} // namespace Core
