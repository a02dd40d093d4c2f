#pragma once

#include <string>

namespace Data {

// An amount of a named resource: "energy", "crystals", "ammunition" or "experience".
class IReward {
public:
    virtual ~IReward() = default;
    virtual const std::string& ID() const = 0;
    virtual int Value() const = 0;
};

} // namespace Data
