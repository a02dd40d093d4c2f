#pragma once

#include "data/items/Vector2Int.h"

#include <functional>
#include <vector>

namespace UI {

// Where the puffs of one closed board area go, so that the closed board reads as a
// landscape of clouds rather than a grid of equal tiles: each cell's puff differs a
// little in size, turn, place and shade (the same every start, from the cell and the
// level), bigger puffs behind fill the seams between neighbours, and along the edge where
// the area meets the board opened before it the puffs are smaller and drawn back, so the
// edge billows. The padlock stands on that edge, near the area's middle.
// Positions are in cells, on the board's own axes (x right, y up, cell (0, 0) at 0, 0).
class CloudLandscape {
public:
    // Shade: the mass's shadow on the board; Rim: the one outline round the mass; Bed:
    // round fills under the puffs so that no board shows between them; Back: the wide
    // puffs over the seams; Body: each cell's own.
    enum class Layer { Shade, Rim, Bed, Back, Body };

    struct Puff {
        Layer Depth = Layer::Body;
        float X = 0;
        float Y = 0;
        // Width and height, in cells.
        float Size = 1;
        // Degrees, anticlockwise.
        float Turn = 0;
        // 1 for the picture's own colours, less for a darker puff.
        float Light = 1;
        // Which of the puff pictures (Shapes).
        int Shape = 0;
        // On the mass's edge (a side not of the area), where the outline shows.
        bool Edge = false;
    };

    static constexpr const char* Shapes[] = {"UI/cloud", "UI/cloud_wide", "UI/cloud_heap"};
    // The shape of a bed: a disc, or a square one where it cannot show.
    static constexpr int RoundBed = 0;
    static constexpr int SquareBed = 1;

    // The level whose area holds a cell (1 for the cells open from the start).
    using LevelOf = std::function<int(Core::Vector2Int)>;

    // Back to front: shades, rims, beds, back puffs, then the cells' own puffs from the top row down.
    static std::vector<Puff> Lay(const std::vector<Core::Vector2Int>& area, int level, const LevelOf& levelOf);
    // The cell of the area for its padlock: one that borders cells open before it, the one
    // nearest the area's middle; the middle's nearest cell when none borders them.
    static Core::Vector2Int PadlockCell(const std::vector<Core::Vector2Int>& area, int level, const LevelOf& levelOf);

private:
    static bool Borders(Core::Vector2Int cell, int level, const LevelOf& levelOf);
};

} // namespace UI
