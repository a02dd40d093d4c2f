#include "ui/GameUIAssets.h"

#include "engine/resources/Templates.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui/windows/WindowLevelUp.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui_management/WindowsFactory.h"
#include "ui_management/WindowsStaticData.h"
#include "ui_management/screens/ScreensService.h"
#include "ui_management/screens/ScreensStaticData.h"

namespace UI {

void GameUIAssets::RegisterAll() {
    Engine::Templates::Register(UIScreenGame::TemplatePath, &UIScreenGame::Build);
    Engine::Templates::Register(UIScreenLevelMap::TemplatePath, &UIScreenLevelMap::Build);
    TovaneUIManagement::ScreensStaticData screens;
    screens.Add<UIScreenGame>(UIScreenGame::TemplatePath).Add<UIScreenLevelMap>(UIScreenLevelMap::TemplatePath);
    TovaneUIManagement::ScreensStaticData::RegisterAsset(TovaneUIManagement::ScreensService::PathToScreensData, screens);

    Engine::Templates::Register(WindowOrdersCompleted::TemplatePath, &WindowOrdersCompleted::Build);
    Engine::Templates::Register(WindowLevelUp::TemplatePath, &WindowLevelUp::Build);
    Engine::Templates::Register(UIWindowWarning::TemplatePath, &UIWindowWarning::Build);
    TovaneUIManagement::WindowsStaticData windows;
    windows.Add<WindowOrdersCompleted>(WindowOrdersCompleted::TemplatePath)
        .Add<WindowLevelUp>(WindowLevelUp::TemplatePath)
        .Add<UIWindowWarning>(UIWindowWarning::TemplatePath);
    TovaneUIManagement::WindowsStaticData::RegisterAsset(TovaneUIManagement::WindowsFactory::WindowsDataPath, windows);
}

} // namespace UI
