#pragma once

#include "infrastructure/registry/IService.h"

namespace Engine {
class EventSystem;
class GameObject;
} // namespace Engine

namespace TovaneUIManagement {

// Creates the root of windows and overlays and finds the input dispatcher.
class IUIRootFactory : public Infrastructure::IService {
public:
    virtual void CreateUIRoot() = 0;
    // None before CreateUIRoot or once the game scene that held it is gone.
    virtual Engine::GameObject* UIRoot() const = 0;
    virtual Engine::EventSystem* EventSystem() const = 0;
};

} // namespace TovaneUIManagement
