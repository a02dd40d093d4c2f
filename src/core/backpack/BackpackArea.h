#pragma once

#include "engine/scene/Component.h"

namespace Core {

// Marks the objects that make up the backpack strip: while the finger is over one of
// them, a press on a stored item scrolls or taps; once it leaves them, it drags the item out.
class BackpackArea final : public Engine::Component {};

} // namespace Core
