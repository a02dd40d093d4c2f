#pragma once

#include "data/items/Vector2Int.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "ui/screens/CloudLandscape.h"

#include <map>
#include <vector>

namespace Services {
class ILevelUpService;
}

namespace UI {

// Lays the puffs of every cloud still closed (CloudLandscape) into its "Puffs", and lays
// them again when the player level changes, so that the edges facing newly opened cells
// draw back and no cloud's fill is left over an open cell. On the clouds' holder, whose
// children are the clouds; it never touches a cloud that is clearing.
class CloudLandscapeView final : public Engine::Component {
public:
    // The board's cell (0, 0) on the canvas and the steps to the next cell right and up.
    struct Grid {
        Engine::Vector2 Zero;
        Engine::Vector2 StepX;
        Engine::Vector2 StepY;
        Engine::Vector2 At(float x, float y) const { return Zero + StepX * x + StepY * y; }
    };

    // The player level of the current run.
    CloudLandscapeView();

    void Construct(Grid grid, std::map<int, std::vector<Core::Vector2Int>> areas, CloudLandscape::LevelOf levelOf);
    // Lays every closed cloud for the player level now; called when built and on a change.
    void Lay();

private:
    void LayCloud(Engine::GameObject& puffs, const std::vector<Core::Vector2Int>& area, int level, int open);

    Services::ILevelUpService& _levelUp;
    // Lays again when a saved player level differs from the one laid.
    Engine::Connection _levelSaved;
    Grid _grid;
    std::map<int, std::vector<Core::Vector2Int>> _areas;
    CloudLandscape::LevelOf _levelOf;
    int _laidFor = -1;
};

} // namespace UI
