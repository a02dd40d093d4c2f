#pragma once

namespace Engine {

class IRandom {
public:
    virtual ~IRandom() = default;
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform in [min, max].
    virtual float Range(float min, float max) = 0;
};

} // namespace Engine
