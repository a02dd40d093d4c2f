/*
 * Registers one icon builder per resource name, under the path the collect processors look up, so
 * it must run before the first icon flies. A builder makes a square image with the resource's
 * sprite under the given parent.
 */
#include "services/rewards/ResourceEffectTemplates.h"

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/rewards/AResourceCollectProcessor.h"

#include <string>

namespace Services {

void ResourceEffectTemplates::RegisterAll() {
    for (const char* name : {"experience", "ammunition", "energy", "crystals"}) {
        std::string path = std::string(AResourceCollectProcessor::EffectsFolder) + name;
        // Keeps a template that is already registered, so a repeated call changes nothing.
        if (Engine::Templates::Has(path)) continue;
        std::string sprite = std::string("UI/Icons/") + name;
        // The sprite path is captured by value because the builder runs after this loop's string
        // is gone.
        Engine::Templates::Register(path, [sprite](Engine::GameObject* parent) -> Engine::GameObject& {
            Engine::RectTransform& rect = Engine::RectTransform::Create("ResourceEffect", parent);
            rect.SetSizeDelta({IconSize, IconSize});
            auto& image = rect.GetGameObject().AddComponent<Engine::Image>();
            image.SetSprite(sprite);
            image.PreserveAspect = true;
            image.RaycastTarget = false;
            return rect.GetGameObject();
        });
    }
}

} // namespace Services
