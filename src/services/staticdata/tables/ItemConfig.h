#pragma once

#include <string>

namespace Services {

// One row of the item table.
class ItemConfig {
public:
    ItemConfig(std::string id, int value, int costSellBullets, int costBuyBullets, int costBuyCrystals,
               std::string firstTimeRewardId, std::string name = {})
        : _id(std::move(id)), _value(value), _costSellBullets(costSellBullets), _costBuyBullets(costBuyBullets),
          _costBuyCrystals(costBuyCrystals), _firstTimeRewardId(std::move(firstTimeRewardId)), _name(std::move(name)) {}

    // The ID as written in the table.
    const std::string& ID() const { return _id; }
    // What collecting a resource item pays.
    int Value() const { return _value; }
    int CostSellBullets() const { return _costSellBullets; }
    int CostBuyBullets() const { return _costBuyBullets; }
    int CostBuyCrystals() const { return _costBuyCrystals; }
    // Item created the first time a merge makes this one; empty for none.
    const std::string& FirstTimeRewardID() const { return _firstTimeRewardId; }
    // The name the player sees; empty when the table gives none.
    const std::string& Name() const { return _name; }

private:
    std::string _id;
    int _value;
    int _costSellBullets;
    int _costBuyBullets;
    int _costBuyCrystals;
    std::string _firstTimeRewardId;
    std::string _name;
};

} // namespace Services
