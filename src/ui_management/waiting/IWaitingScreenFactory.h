/*
 * Lets callers obtain a waiting screen under a given root without knowing how it is built.
 */
#pragma once

namespace Engine {
class GameObject;
}

namespace TovaneUIManagement {

class WaitingScreen;

class IWaitingScreenFactory {
public:
    virtual ~IWaitingScreenFactory() = default;
    virtual WaitingScreen& CreateWaitingScreen(Engine::GameObject& root) = 0;
};

} // namespace TovaneUIManagement
