#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Services {
class IResourcesStorageService;
}

namespace UI {

// Shows the energy balance and follows every change of it.
class EnergyBalanceView final : public Engine::Component {
public:
    void Construct(Services::IResourcesStorageService& resources, Engine::Text& text);
    void Refresh();

private:
    Services::IResourcesStorageService* _resources = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Connection _changed;
};

} // namespace UI
