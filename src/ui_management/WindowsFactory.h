/*
 * Declares the factory that turns window types into window objects and supplies a backdrop for a
 * new layer. The windows service takes a factory in its constructor, so the link back to the
 * service arrives later through SetWindowsService.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/IWindowsFactory.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {
class GameObject;
}

namespace TovaneUIManagement {

class IOpenCloseAnimationsFactory;
class IUIRootFactory;
class WindowsStaticData;

class WindowsFactory final : public IWindowsFactory {
public:
    static constexpr const char* WindowsDataPath = "UIManagement/Windows/Configs";
    static constexpr const char* WindowsRootName = "WindowsFactory";

    // Loads the catalogue at WindowsDataPath.
    WindowsFactory(IUIRootFactory& uiRootFactory, const IOpenCloseAnimationsFactory& animationsFactory);
    // Throws std::invalid_argument "windows" when two templates share a type.
    WindowsFactory(IUIRootFactory& uiRootFactory, const IOpenCloseAnimationsFactory& animationsFactory,
                   const WindowsStaticData& catalogue);

    // Call it right after CreateWindow: the backdrop is placed relative to the last child of the
    // root.
    Darken& CreateDarken() override;
    using IWindowsFactory::CreateWindow;
    BaseWindow& CreateWindow(std::type_index windowType) override;
    void CreateWindowsRoot() override;
    void SetWindowsService(IWindowsService& windowsService) override { _windowsService = &windowsService; }

    Engine::GameObject* WindowsRoot() const { return _windowsRoot.Get(); }
    // Stretches the object's rectangle over its parent with no offsets.
    static void StretchOverScreen(Engine::GameObject& object);

private:
    Engine::GameObject& Root() const;

    // Copied from the catalogue during construction, so entries added to the catalogue later do
    // not reach this factory.
    std::unordered_map<std::type_index, std::string> _windowPrefabs;
    // Not owned. While it is null, CreateWindow throws and CreateWindowsRoot skips the cleanup.
    IWindowsService* _windowsService = nullptr;
    // Kept by reference, like the UI root factory below, so both must outlive this object.
    const IOpenCloseAnimationsFactory& _animationsFactory;
    IUIRootFactory& _uiRootFactory;
    Engine::Ref<Engine::GameObject> _windowsRoot;
};

} // namespace TovaneUIManagement
