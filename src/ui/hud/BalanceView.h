/*
 * Declares a balance label whose resource type is fixed only by the template argument of
 * Construct; the lambda made there hides that type, so the rest of the class works with a plain
 * function returning int.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class Text;
}

namespace Services {
class IResourcesStorageService;
}

namespace UI {

// Shows one balance (energy, bullets or crystals) and follows every change of it.
class BalanceView final : public Engine::Component {
public:
    template <typename TResource>
    void Construct(Services::IResourcesStorageService& resources, Engine::Text& text);

    void Refresh();

private:
    void Bind(Services::IResourcesStorageService& resources, Engine::Text& text, std::function<int()> read);

    std::function<int()> _read;
    Engine::Text* _text = nullptr;
    Engine::Connection _changed;
};

} // namespace UI

#include "services/resources/IResourcesStorageService.h"

namespace UI {

template <typename TResource>
void BalanceView::Construct(Services::IResourcesStorageService& resources, Engine::Text& text) {
    // Captures the service by reference, so it must outlive every Refresh of this view.
    Bind(resources, text, [&resources] { return resources.Value<TResource>(); });
}

} // namespace UI
