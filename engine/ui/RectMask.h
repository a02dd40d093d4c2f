#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Clips drawing and pointer hits below its object to its rectangle (scroll views).
class RectMask : public Component {
public:
    RectMask() = default;

protected:
    void Awake() override;
};

} // namespace Engine
