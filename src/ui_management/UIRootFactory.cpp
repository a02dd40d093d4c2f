/*
 * Builds the UI canvas from its template and finds or makes the event dispatcher. The constructor
 * registers the templates first, because CreateUIRoot instantiates by path.
 */
#include "ui_management/UIRootFactory.h"

#include "engine/input/EventSystem.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui_management/UIManagementTemplates.h"

#include <stdexcept>

namespace TovaneUIManagement {

UIRootFactory::UIRootFactory() { UIManagementTemplates::RegisterAll(); }

void UIRootFactory::CreateUIRoot() {
    Engine::GameObject& root = Engine::Templates::Instantiate(UIRootPrefabPath);
    root.SetAsLastSibling();
    auto* canvas = root.GetComponent<Engine::Canvas>();
    if (!canvas) throw std::logic_error("UIRoot has no canvas");
    canvas->SetSortingLayer(SortingLayer);
    // Assigned after the canvas check, so a throw above leaves the earlier root reference as it
    // was.
    _uiRoot = &root;

    // The scene may bring its own dispatcher; otherwise the root makes one.
    Engine::EventSystem* eventSystem = Engine::EventSystem::Current();
    if (!eventSystem) eventSystem = &Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    _eventSystem = eventSystem;
}

} // namespace TovaneUIManagement
