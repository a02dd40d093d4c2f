#pragma once

#include "data/rewards/RewardItemsList.h"

namespace Services {

// A player level: the total experience that reaches it and the items its claim pays.
class LevelUpConfig {
public:
    LevelUpConfig(int level, int exp, Data::RewardItemsList reward) : _level(level), _exp(exp), _reward(std::move(reward)) {}

    int Level() const { return _level; }
    int Exp() const { return _exp; }
    const Data::RewardItemsList& Reward() const { return _reward; }

private:
    int _level;
    int _exp;
    Data::RewardItemsList _reward;
};

} // namespace Services
