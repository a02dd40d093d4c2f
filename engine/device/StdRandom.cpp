/*
 * Both overloads draw from one engine, so a draw of either kind moves the sequence on for the
 * other.
 */
#include "engine/device/StdRandom.h"

namespace Engine {

StdRandom::StdRandom() : _engine(std::random_device{}()) {}

int StdRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
}

float StdRandom::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
}

} // namespace Engine
