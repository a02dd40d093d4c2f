/*
 * Shows one screen at a time, built from the template listed for its type. Open reuses the current
 * screen if the type matches; otherwise it closes the old one before building the next.
 */
#include "ui_management/screens/ScreensService.h"

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "ui_management/screens/ScreensStaticData.h"
#include "ui_management/screens/UIScreen.h"

#include <stdexcept>
#include <typeinfo>

namespace TovaneUIManagement {

ScreensService::ScreensService() : ScreensService(ScreensStaticData::Load(PathToScreensData)) {}

ScreensService::ScreensService(const ScreensStaticData& catalogue) {
    for (const ScreenTemplate& entry : catalogue.Screens())
        if (!_screens.emplace(entry.Type, entry.TemplatePath).second) throw std::invalid_argument("screens");
}

UIScreen& ScreensService::Open(std::type_index screenType, std::any payload) {
    if (UIScreen* current = _currentScreen.Get()) {
        if (std::type_index(typeid(*current)) == screenType) {
            // The same object takes the new payload, with no OnClose in between.
            current->OnOpen(payload);
            return *current;
        }
        current->OnClose();
        Engine::GameObject::Destroy(&current->GetGameObject());
        // Cleared before the next screen is built, so a throw below does not leave a reference to
        // the old one.
        _currentScreen = nullptr;
    }
    const std::string& path = _screens.at(screenType);
    Engine::GameObject& object = Engine::Templates::Instantiate(path);
    auto* screen = object.GetComponent<UIScreen>();
    // The type must match exactly, which keeps the static_cast in the typed Open valid.
    if (!screen || std::type_index(typeid(*screen)) != screenType) {
        Engine::GameObject::Destroy(&object);
        throw std::logic_error("no screen in template " + path);
    }
    // Set before OnOpen, so a nested Open call made there finds this screen as the current one.
    _currentScreen = screen;
    screen->Construct(*this);
    screen->OnOpen(payload);
    return *screen;
}

} // namespace TovaneUIManagement
