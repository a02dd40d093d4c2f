/*
 * Carries one pack from the table loader to its readers; the ID is taken by value and moved in,
 * and the accessors only read.
 */
#pragma once

#include <string>

namespace Services {

// A bullet pack sold for crystals.
class BuyBulletConfig {
public:
    BuyBulletConfig(std::string id, int crystalsCost, int bulletsAmount)
        : _id(std::move(id)), _crystalsCost(crystalsCost), _bulletsAmount(bulletsAmount) {}

    const std::string& ID() const { return _id; }
    int CrystalsCost() const { return _crystalsCost; }
    int BulletsAmount() const { return _bulletsAmount; }

private:
    std::string _id;
    int _crystalsCost;
    int _bulletsAmount;
};

} // namespace Services
