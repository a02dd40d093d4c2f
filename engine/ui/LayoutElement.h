#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Per-child settings for layout groups.
class LayoutElement : public Component {
public:
    bool IgnoreLayout = false;
};

} // namespace Engine
