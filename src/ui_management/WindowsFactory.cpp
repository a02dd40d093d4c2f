/*
 * Builds windows and their backdrops under one full-screen container on the UI canvas. The window
 * type picks a template path from a map filled in the constructor, and the new window is then
 * given the windows service and the animations factory. CreateWindow needs both CreateWindowsRoot
 * and SetWindowsService to have run, while CreateDarken needs only the root.
 */
#include "ui_management/WindowsFactory.h"

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui_management/Darken.h"
#include "ui_management/IUIRootFactory.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/WindowsStaticData.h"
#include "ui_management/windows/BaseWindow.h"

#include <algorithm>
#include <stdexcept>

namespace TovaneUIManagement {

WindowsFactory::WindowsFactory(IUIRootFactory& uiRootFactory, const IOpenCloseAnimationsFactory& animationsFactory)
    : WindowsFactory(uiRootFactory, animationsFactory, WindowsStaticData::Load(WindowsDataPath)) {}

WindowsFactory::WindowsFactory(IUIRootFactory& uiRootFactory, const IOpenCloseAnimationsFactory& animationsFactory,
                               const WindowsStaticData& catalogue)
    : _animationsFactory(animationsFactory), _uiRootFactory(uiRootFactory) {
    // emplace keeps the first entry and reports false for a repeated type, so a duplicate becomes
    // an error instead of a silently ignored template.
    for (const WindowTemplate& entry : catalogue.Windows())
        if (!_windowPrefabs.emplace(entry.Type, entry.TemplatePath).second) throw std::invalid_argument("windows");
}

void WindowsFactory::CreateWindowsRoot() {
    // Empties the service's lists so that layers counted under an earlier root do not carry over
    // to the new one.
    if (_windowsService) _windowsService->Cleanup();
    Engine::GameObject* uiRoot = _uiRootFactory.UIRoot();
    if (!uiRoot) throw std::logic_error("UIRoot");
    Engine::RectTransform& root = Engine::RectTransform::Create(WindowsRootName, uiRoot);
    StretchOverScreen(root.GetGameObject());
    _windowsRoot = &root.GetGameObject();
}

BaseWindow& WindowsFactory::CreateWindow(std::type_index windowType) {
    if (!_windowsService) throw std::logic_error("windowsService");
    // A type without a template throws std::out_of_range here, before any object is made.
    const std::string& path = _windowPrefabs.at(windowType);
    Engine::GameObject& root = Root();
    // Marks where this call's children begin: with three children before, the cleanup below starts
    // at index 3 and leaves 0 to 2 alone.
    std::size_t childrenBefore = root.ChildCount();
    Engine::GameObject* built = nullptr;
    try {
        built = &Engine::Templates::Instantiate(path, &root);
    } catch (...) {
        // Whatever a failing template made before it failed goes too.
        for (std::size_t i = childrenBefore; i < root.ChildCount(); ++i) Engine::GameObject::Destroy(root.Child(i));
        throw;
    }
    Engine::GameObject& object = *built;
    auto* window = object.GetComponent<BaseWindow>();
    if (!window) {
        // The caller gets an exception and no reference, so the object has to be destroyed here.
        Engine::GameObject::Destroy(&object);
        throw std::logic_error("no window in template " + path);
    }
    window->Construct(*_windowsService, _animationsFactory);
    // CreateDarken counts on the newest window being the last child.
    object.SetAsLastSibling();
    return *window;
}

Darken& WindowsFactory::CreateDarken() {
    Engine::GameObject& root = Root();
    Engine::GameObject& object = Engine::RectTransform::Create("Darken", &root).GetGameObject();
    object.AddComponent<Engine::Image>();
    auto& darken = object.AddComponent<Darken>();
    // Directly behind the newest window, which was created just before.
    int last = static_cast<int>(root.ChildCount()) - 1;
    // With four children, the new backdrop included, last is 3 and the backdrop goes to index 2,
    // which leaves the newest window at 3. If the backdrop is the only child, last - 1 is -1 and
    // the clamp makes it 0.
    object.SetSiblingIndex(std::clamp(last - 1, 0, std::max(last, 0)));
    StretchOverScreen(object);
    return darken;
}

void WindowsFactory::StretchOverScreen(Engine::GameObject& object) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    object.GetTransform().SetLocalScale({1, 1});
}

// Turns a root that was not created, or no longer exists, into an exception, so callers can use
// the reference unchecked.
Engine::GameObject& WindowsFactory::Root() const {
    Engine::GameObject* root = _windowsRoot.Get();
    if (!root) throw std::logic_error("windows root");
    return *root;
}

} // namespace TovaneUIManagement
