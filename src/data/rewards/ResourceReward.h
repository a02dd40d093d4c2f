/*
 * Pairs a resource name with an amount, both set at construction; ID() returns a reference that is
 * valid while the reward lives.
 */
#pragma once

#include "data/rewards/IReward.h"

#include <string>
#include <utility>

namespace Data {

class ResourceReward final : public IReward {
public:
    ResourceReward(std::string resourceName, int amount) : _id(std::move(resourceName)), _value(amount) {}

    const std::string& ID() const override { return _id; }
    int Value() const override { return _value; }

private:
    std::string _id;
    int _value;
};

} // namespace Data
