/*
 * Lets code obtain an animation by id without naming the concrete class. The caller owns the
 * result and has to check it for null.
 */
#pragma once

#include "ui_management/animations/AnimationId.h"
#include "ui_management/animations/IOpenCloseAnimation.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace TovaneUIManagement {

class IOpenCloseAnimationsFactory {
public:
    virtual ~IOpenCloseAnimationsFactory() = default;
    // None for AnimationId::None.
    virtual std::unique_ptr<IOpenCloseAnimation> Create(Engine::GameObject& container, AnimationId id) const = 0;
};

} // namespace TovaneUIManagement
