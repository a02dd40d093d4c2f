#pragma once

#include "data/rewards/RewardItemsList.h"

namespace Services {

// A game level's reward, paid when its last order is claimed.
class GameLevelConfig {
public:
    GameLevelConfig(int level, Data::RewardItemsList reward) : _level(level), _reward(std::move(reward)) {}

    int Level() const { return _level; }
    const Data::RewardItemsList& Reward() const { return _reward; }

private:
    int _level;
    Data::RewardItemsList _reward;
};

} // namespace Services
