/*
 * Creates the overlay from its template. The constructor registers the templates before checking
 * for this one, so a missing template shows up when the factory is made and not at the first wait.
 */
#include "ui_management/waiting/WaitingScreenFactory.h"

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "ui_management/UIManagementTemplates.h"
#include "ui_management/waiting/WaitingScreen.h"

#include <stdexcept>

namespace TovaneUIManagement {

WaitingScreenFactory::WaitingScreenFactory() {
    UIManagementTemplates::RegisterAll();
    if (!Engine::Templates::Has(PrefabPath)) throw std::out_of_range(std::string("Template not found ") + PrefabPath);
}

WaitingScreen& WaitingScreenFactory::CreateWaitingScreen(Engine::GameObject& root) {
    Engine::GameObject& object = Engine::Templates::Instantiate(PrefabPath, &root);
    auto* screen = object.GetComponent<WaitingScreen>();
    if (!screen) throw std::logic_error("no waiting screen in template");
    // Placed after the root's other children; a sibling added later would come after it.
    object.SetAsLastSibling();
    return *screen;
}

} // namespace TovaneUIManagement
