#pragma once

#include "data/items/ItemAmount.h"
#include "data/rewards/RewardItemsList.h"

#include <string>
#include <vector>

namespace Services {

// One order: what it asks for, who places it and what it pays.
class TaskConfig {
public:
    TaskConfig(std::string id, std::vector<Core::ItemAmount> itemAmounts, std::string character, int experienceReward,
               Data::RewardItemsList rewardItemsList)
        : _id(std::move(id)), _itemAmounts(std::move(itemAmounts)), _character(std::move(character)),
          _experienceReward(experienceReward), _rewardItemsList(std::move(rewardItemsList)) {}

    const std::string& ID() const { return _id; }
    // A fresh copy on each read, in column order.
    std::vector<Core::ItemAmount> ItemAmounts() const { return _itemAmounts; }
    const std::string& Character() const { return _character; }
    int ExperienceReward() const { return _experienceReward; }
    const Data::RewardItemsList& RewardItemsList() const { return _rewardItemsList; }

private:
    std::string _id;
    std::vector<Core::ItemAmount> _itemAmounts;
    std::string _character;
    int _experienceReward;
    Data::RewardItemsList _rewardItemsList;
};

} // namespace Services
