/*
 * Gives the rest of the UI access to the canvas object and the event dispatcher. CreateUIRoot has
 * to run first; the two getters only read the references it stores.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/IUIRootFactory.h"

namespace TovaneUIManagement {

class UIRootFactory final : public IUIRootFactory {
public:
    static constexpr const char* UIRootPrefabPath = "UIManagement/UIRoot";
    static constexpr const char* SortingLayer = "Windows";

    UIRootFactory();

    void CreateUIRoot() override;
    Engine::GameObject* UIRoot() const override { return _uiRoot.Get(); }
    Engine::EventSystem* EventSystem() const override { return _eventSystem.Get(); }

private:
    Engine::Ref<Engine::GameObject> _uiRoot;
    Engine::Ref<Engine::EventSystem> _eventSystem;
};

} // namespace TovaneUIManagement
