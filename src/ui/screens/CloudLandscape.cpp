#include "ui/screens/CloudLandscape.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace UI {

namespace {

constexpr Core::Vector2Int Sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BoardSize = 7;

bool OnBoard(Core::Vector2Int cell) { return cell.x >= 0 && cell.y >= 0 && cell.x < BoardSize && cell.y < BoardSize; }

// A fixed scramble of the cell and level: the same landscape every start, no random draws.
std::uint32_t Hash(Core::Vector2Int cell, int level) {
    std::uint32_t h = static_cast<std::uint32_t>(cell.x) * 73856093u ^ static_cast<std::uint32_t>(cell.y) * 19349663u ^
                      static_cast<std::uint32_t>(level) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// A value in [-1, 1] from some bits of the hash.
float Spread(std::uint32_t h, int shift) { return static_cast<float>((h >> shift) % 9) / 4.0f - 1.0f; }

bool Contains(const std::vector<Core::Vector2Int>& area, Core::Vector2Int cell) {
    return std::find(area.begin(), area.end(), cell) != area.end();
}

} // namespace

bool CloudLandscape::Borders(Core::Vector2Int cell, int level, const LevelOf& levelOf) {
    for (Core::Vector2Int side : Sides) {
        Core::Vector2Int next = cell + side;
        if (OnBoard(next) && levelOf(next) < level) return true;
    }
    return false;
}

std::vector<CloudLandscape::Puff> CloudLandscape::Lay(const std::vector<Core::Vector2Int>& area, int level,
                                                      const LevelOf& levelOf) {
    std::vector<Puff> back;
    std::vector<Puff> body;
    for (Core::Vector2Int cell : area) {
        std::uint32_t h = Hash(cell, level);
        Puff puff;
        puff.X = static_cast<float>(cell.x) + 0.08f * Spread(h, 0);
        puff.Y = static_cast<float>(cell.y) + 0.12f * Spread(h, 4);
        puff.Size = 1.2f + 0.14f * Spread(h, 8);
        puff.Shape = static_cast<int>((h >> 29) % 3);
        puff.Turn = 10 * Spread(h, 12);
        puff.Light = 0.97f + 0.03f * Spread(h, 16);
        // Drawn back from the cells open before it, and smaller: the edge billows. Over the
        // board's own edge the puffs spill out a little.
        float pullX = 0, pullY = 0, spillX = 0, spillY = 0;
        bool inner = true;
        for (Core::Vector2Int side : Sides) {
            Core::Vector2Int next = cell + side;
            if (!OnBoard(next)) {
                spillX += static_cast<float>(side.x);
                spillY += static_cast<float>(side.y);
                inner = false;
                continue;
            }
            if (levelOf(next) < level) {
                pullX -= static_cast<float>(side.x);
                pullY -= static_cast<float>(side.y);
            }
            if (!Contains(area, next)) inner = false;
        }
        puff.X += 0.1f * spillX;
        puff.Y += 0.1f * spillY;
        if (pullX != 0 || pullY != 0) {
            puff.X += 0.04f * pullX;
            puff.Y += 0.04f * pullY;
            puff.Size -= 0.08f;
        } else if (inner) {
            puff.Size += 0.1f;
        }
        puff.Edge = !inner;
        body.push_back(puff);

        // Between two neighbours of the area, a wide puff behind them closes the seam; in
        // the middle of four, a big one.
        Core::Vector2Int right = cell + Core::Vector2Int{1, 0};
        Core::Vector2Int up = cell + Core::Vector2Int{0, 1};
        if (Contains(area, right))
            back.push_back({Layer::Back, static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.12f,
                            1.05f + 0.12f * Spread(h, 20), 8 * Spread(h, 24), 0.94f, 1});
        if (Contains(area, up))
            back.push_back({Layer::Back, static_cast<float>(cell.x) + 0.1f * Spread(h, 26), static_cast<float>(cell.y) + 0.5f,
                            1.0f + 0.12f * Spread(h, 22), 8 * Spread(h, 18), 0.94f, 2});
        if (Contains(area, right) && Contains(area, up) && Contains(area, cell + Core::Vector2Int{1, 1}))
            back.push_back({Layer::Back, static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.55f,
                            1.5f + 0.15f * Spread(h, 28), 12 * Spread(h, 6), 0.9f, static_cast<int>((h >> 2) % 3)});
    }
    // Lower puffs overlap the ones above them, as a landscape seen from the front.
    std::stable_sort(body.begin(), body.end(), [](const Puff& a, const Puff& b) { return a.Y > b.Y; });

    std::vector<Puff> laid;
    // The whole mass casts a soft shadow on the board below it.
    for (const Puff& puff : body)
        laid.push_back({Layer::Shade, puff.X, puff.Y - 0.09f, puff.Size + 0.06f, puff.Turn, 0, puff.Shape});
    // The puffs along the mass's edge a little larger in the outline's colour: the outline
    // shows round the mass, not between its puffs.
    for (const Puff& puff : body)
        if (puff.Edge) laid.push_back({Layer::Rim, puff.X, puff.Y, puff.Size + 0.05f, puff.Turn, 0, puff.Shape});
    // Beds: one a cell (square where no open cell is beside it, so no board shows at the
    // board's corners; round on the edge the player sees), and one where four cells meet.
    for (Core::Vector2Int cell : area) {
        Puff bed{Layer::Bed, static_cast<float>(cell.x), static_cast<float>(cell.y), 1.1f, 0, 1};
        if (!Borders(cell, level, levelOf)) {
            bed.Size = 0.86f;
            bed.Shape = SquareBed;
        }
        laid.push_back(bed);
        if (Contains(area, cell + Core::Vector2Int{1, 0}) && Contains(area, cell + Core::Vector2Int{0, 1}) &&
            Contains(area, cell + Core::Vector2Int{1, 1}))
            laid.push_back({Layer::Bed, static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 1.1f, 0, 1});
    }
    laid.insert(laid.end(), back.begin(), back.end());
    laid.insert(laid.end(), body.begin(), body.end());
    return laid;
}

Core::Vector2Int CloudLandscape::PadlockCell(const std::vector<Core::Vector2Int>& area, int level, const LevelOf& levelOf) {
    if (area.empty()) return {};
    float middleX = 0, middleY = 0;
    for (Core::Vector2Int cell : area) {
        middleX += static_cast<float>(cell.x);
        middleY += static_cast<float>(cell.y);
    }
    middleX /= static_cast<float>(area.size());
    middleY /= static_cast<float>(area.size());
    auto nearest = [&](bool onEdgeOnly) {
        const Core::Vector2Int* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const Core::Vector2Int& cell : area) {
            if (onEdgeOnly && !Borders(cell, level, levelOf)) continue;
            float dx = static_cast<float>(cell.x) - middleX;
            float dy = static_cast<float>(cell.y) - middleY;
            float distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &cell;
            }
        }
        return best;
    };
    if (const Core::Vector2Int* onEdge = nearest(true)) return *onEdge;
    return *nearest(false);
}

} // namespace UI
