#pragma once

#include "data/rewards/ResourceReward.h"
#include "services/staticdata/tables/ProductType.h"

#include <string>
#include <vector>

namespace Services {

// An in-app product and the resources it pays.
class GameProduct {
public:
    GameProduct(std::string id, std::vector<Data::ResourceReward> rewards) : _id(std::move(id)), _rewards(std::move(rewards)) {}

    const std::string& Id() const { return _id; }
    // Crystals, energy and bullets, in that order, each only when 1 or more.
    const std::vector<Data::ResourceReward>& Rewards() const { return _rewards; }
    Services::ProductType ProductType() const { return Services::ProductType::Consumable; }

private:
    std::string _id;
    std::vector<Data::ResourceReward> _rewards;
};

} // namespace Services
