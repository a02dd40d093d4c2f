/*
 * Picks the animation class for an id and binds a new object to the given container.
 */
#include "ui_management/animations/OpenCloseAnimationsFactory.h"

#include "ui_management/animations/AnimationFade.h"
#include "ui_management/animations/AnimationFadeAndScale.h"
#include "ui_management/animations/AnimationTranslateFromLeft.h"

namespace TovaneUIManagement {

std::unique_ptr<IOpenCloseAnimation> OpenCloseAnimationsFactory::Create(Engine::GameObject& container, AnimationId id) const {
    switch (id) {
    case AnimationId::TranslateFromLeft: return std::make_unique<AnimationTranslateFromLeft>(container);
    case AnimationId::Fade: return std::make_unique<AnimationFade>(container);
    case AnimationId::FadeAndScale: return std::make_unique<AnimationFadeAndScale>(container);
    // Covers None and any value without a case above, so an id added to the enum yields null until
    // it gets its own case.
    default: return nullptr;
    }
}

} // namespace TovaneUIManagement
