/*
 * Fills two registries for the interface: build functions keyed by template path, and catalogues
 * that tie each screen or window type to its path. RegisterAll handles the two screens first and
 * then the windows, each time registering the templates before publishing the catalogue. The
 * TemplatePath constant of each class is the link between the two registries.
 */
#include "ui/GameUIAssets.h"

#include "engine/resources/Templates.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/UIWindowPurchaseResult.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui/windows/WindowBackpack.h"
#include "ui/windows/WindowCharactersInfo.h"
#include "ui/windows/WindowEnergyOut.h"
#include "ui/windows/WindowExit.h"
#include "ui/windows/WindowItemInfo.h"
#include "ui/windows/WindowLevelUp.h"
#include "ui/windows/WindowOrders.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui/windows/WindowSettings.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/WindowsFactory.h"
#include "ui_management/WindowsStaticData.h"
#include "ui_management/screens/ScreensService.h"
#include "ui_management/screens/ScreensStaticData.h"

namespace UI {

// A new window needs two entries here: a Register call for its Build function and an Add call in
// the catalogue. Both take the path from the same constant, so changing a path in the class keeps
// them in step.
void GameUIAssets::RegisterAll() {
    Engine::Templates::Register(UIScreenGame::TemplatePath, &UIScreenGame::Build);
    Engine::Templates::Register(UIScreenLevelMap::TemplatePath, &UIScreenLevelMap::Build);
    // The catalogue is a local that is filled completely before RegisterAsset receives it, under
    // the path that ScreensService declares.
    TovaneUIManagement::ScreensStaticData screens;
    screens.Add<UIScreenGame>(UIScreenGame::TemplatePath).Add<UIScreenLevelMap>(UIScreenLevelMap::TemplatePath);
    TovaneUIManagement::ScreensStaticData::RegisterAsset(TovaneUIManagement::ScreensService::PathToScreensData, screens);

    // Only the address of Build is handed over, so this method itself builds no window.
    Engine::Templates::Register(WindowOrdersCompleted::TemplatePath, &WindowOrdersCompleted::Build);
    Engine::Templates::Register(WindowLevelUp::TemplatePath, &WindowLevelUp::Build);
    Engine::Templates::Register(UIWindowWarning::TemplatePath, &UIWindowWarning::Build);
    Engine::Templates::Register(WindowOrders::TemplatePath, &WindowOrders::Build);
    Engine::Templates::Register(WindowItemInfo::TemplatePath, &WindowItemInfo::Build);
    Engine::Templates::Register(WindowCharactersInfo::TemplatePath, &WindowCharactersInfo::Build);
    Engine::Templates::Register(WindowSettings::TemplatePath, &WindowSettings::Build);
    Engine::Templates::Register(WindowExit::TemplatePath, &WindowExit::Build);
    Engine::Templates::Register(WindowShop::TemplatePath, &WindowShop::Build);
    Engine::Templates::Register(WindowEnergyOut::TemplatePath, &WindowEnergyOut::Build);
    Engine::Templates::Register(UIWindowPurchaseResult::TemplatePath, &UIWindowPurchaseResult::Build);
    Engine::Templates::Register(WindowBackpack::TemplatePath, &WindowBackpack::Build);
    // The chain lists the same twelve windows as the registrations above, in the same order, which
    // makes a missing entry easy to spot.
    TovaneUIManagement::WindowsStaticData windows;
    windows.Add<WindowOrdersCompleted>(WindowOrdersCompleted::TemplatePath)
        .Add<WindowLevelUp>(WindowLevelUp::TemplatePath)
        .Add<UIWindowWarning>(UIWindowWarning::TemplatePath)
        .Add<WindowOrders>(WindowOrders::TemplatePath)
        .Add<WindowItemInfo>(WindowItemInfo::TemplatePath)
        .Add<WindowCharactersInfo>(WindowCharactersInfo::TemplatePath)
        .Add<WindowSettings>(WindowSettings::TemplatePath)
        .Add<WindowExit>(WindowExit::TemplatePath)
        .Add<WindowShop>(WindowShop::TemplatePath)
        .Add<WindowEnergyOut>(WindowEnergyOut::TemplatePath)
        .Add<UIWindowPurchaseResult>(UIWindowPurchaseResult::TemplatePath)
        .Add<WindowBackpack>(WindowBackpack::TemplatePath);
    // Published under the path constant of WindowsFactory, separate from the screens' path.
    TovaneUIManagement::WindowsStaticData::RegisterAsset(TovaneUIManagement::WindowsFactory::WindowsDataPath, windows);
}

} // namespace UI
