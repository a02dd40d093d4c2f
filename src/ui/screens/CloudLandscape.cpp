#include "ui/screens/CloudLandscape.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace UI {

namespace {

constexpr Core::Vector2Int Sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BoardSize = 7;
// How far a bed keeps back from a side facing open cells: the puffs reach further.
constexpr float BedInset = 0.24f;
// How far it keeps back from the board's edge.
constexpr float BedMargin = 0.07f;
// How far short it stops of a cloud behind it, and how far it reaches under one in front.
constexpr float BedShort = 0.2f;
constexpr float BedUnder = 0.15f;
// How far the puffs reach towards another cloud, so two clouds meet without a gap.
constexpr float Reach = 0.05f;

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

std::vector<CloudLandscape::Puff> CloudLandscape::Lay(const std::vector<Core::Vector2Int>& area, int level, int open,
                                                      const LevelOf& levelOf) {
    auto isOpen = [&](Core::Vector2Int cell) { return levelOf(cell) <= open; };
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
        // Drawn back from open cells, and smaller: the edge billows. Over the board's own
        // edge the puffs spill out a little, and towards the other clouds they reach out to meet them.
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
            if (isOpen(next)) {
                pullX -= static_cast<float>(side.x);
                pullY -= static_cast<float>(side.y);
            } else if (!Contains(area, next)) {
                puff.X += Reach * static_cast<float>(side.x);
                puff.Y += Reach * static_cast<float>(side.y);
            }
            if (!Contains(area, next)) inner = false;
        }
        puff.X += 0.05f * spillX;
        puff.Y += 0.05f * spillY;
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
    // Where four closed cells of different clouds meet, the cloud that opens last closes the
    // gap between them with a puff of its own (it stays longest).
    std::vector<std::pair<int, int>> corners;
    for (Core::Vector2Int cell : area)
        for (int dx : {-1, 1})
            for (int dy : {-1, 1}) {
                Core::Vector2Int around[] = {cell, cell + Core::Vector2Int{dx, 0}, cell + Core::Vector2Int{0, dy},
                                             cell + Core::Vector2Int{dx, dy}};
                int highest = 0;
                bool closed = true, allMine = true;
                for (Core::Vector2Int at : around) {
                    if (!OnBoard(at) || isOpen(at))
                        closed = false;
                    else
                        highest = std::max(highest, levelOf(at));
                    if (!Contains(area, at)) allMine = false;
                }
                if (!closed || allMine || highest != level) continue;
                // Corners in doubled cells, so each is laid once.
                std::pair<int, int> corner{cell.x * 2 + dx, cell.y * 2 + dy};
                if (std::find(corners.begin(), corners.end(), corner) != corners.end()) continue;
                corners.push_back(corner);
                std::uint32_t h = Hash({corner.first, corner.second}, level + 7);
                back.push_back({Layer::Back, static_cast<float>(corner.first) / 2, static_cast<float>(corner.second) / 2,
                                0.85f + 0.1f * Spread(h, 3), 10 * Spread(h, 9), 0.92f, static_cast<int>((h >> 5) % 3)});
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
    // Beds: a cell each, joined to the area's other cells. Towards a cloud drawn behind this
    // one (a later level) they stop short, so its puffs that reach over stay in view; under a
    // cloud drawn in front they reach on beneath it; they keep back a little from the
    // board's edge and further from open cells, where only puffs may show.
    for (Core::Vector2Int cell : area) {
        float left = -0.5f, right = 0.5f, down = -0.5f, up = 0.5f;
        for (Core::Vector2Int side : Sides) {
            Core::Vector2Int next = cell + side;
            if (Contains(area, next)) continue;
            float inset = !OnBoard(next) ? BedMargin : isOpen(next) ? BedInset : levelOf(next) > level ? BedShort : -BedUnder;
            if (side.x > 0) right -= inset;
            if (side.x < 0) left += inset;
            if (side.y > 0) up -= inset;
            if (side.y < 0) down += inset;
        }
        Puff bed{Layer::Bed,
                 static_cast<float>(cell.x) + (left + right) / 2,
                 static_cast<float>(cell.y) + (down + up) / 2,
                 right - left,
                 0,
                 1};
        bed.Tall = up - down;
        laid.push_back(bed);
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
