#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/screens/IScreensService.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace TovaneUIManagement {

class ScreensStaticData;

class ScreensService final : public IScreensService {
public:
    static constexpr const char* PathToScreensData = "Screens";

    // Loads the catalogue at PathToScreensData.
    ScreensService();
    // Throws std::invalid_argument "screens" when two templates share a type.
    explicit ScreensService(const ScreensStaticData& catalogue);

    UIScreen* CurrentScreen() const override { return _currentScreen.Get(); }
    using IScreensService::Open;
    UIScreen& Open(std::type_index screenType, std::any payload) override;

private:
    Engine::Ref<UIScreen> _currentScreen;
    std::unordered_map<std::type_index, std::string> _screens;
};

} // namespace TovaneUIManagement
