/*
 * Random source over a Mersenne Twister, seeded from the system's random device or with a given
 * number for a repeatable sequence.
 */
#pragma once

#include "engine/device/IRandom.h"

#include <cstdint>
#include <random>

namespace Engine {

class StdRandom final : public IRandom {
public:
    StdRandom();
    explicit StdRandom(std::uint32_t seed) : _engine(seed) {}

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;

private:
    std::mt19937 _engine;
};

} // namespace Engine
