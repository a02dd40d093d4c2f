#pragma once

namespace Engine {

// Where content sits in a rectangle (texts, layout groups).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 along each axis (y down).
inline float AnchorFractionX(TextAnchor anchor) { return (static_cast<int>(anchor) % 3) * 0.5f; }
inline float AnchorFractionY(TextAnchor anchor) { return (static_cast<int>(anchor) / 3) * 0.5f; }

} // namespace Engine
