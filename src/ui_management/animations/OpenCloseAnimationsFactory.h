/*
 * Declares a factory with no state of its own, so one instance can serve many windows.
 */
#pragma once

#include "ui_management/animations/IOpenCloseAnimationsFactory.h"

namespace TovaneUIManagement {

class OpenCloseAnimationsFactory final : public IOpenCloseAnimationsFactory {
public:
    std::unique_ptr<IOpenCloseAnimation> Create(Engine::GameObject& container, AnimationId id) const override;
};

} // namespace TovaneUIManagement
