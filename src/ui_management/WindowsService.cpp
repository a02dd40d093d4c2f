/*
 * Runs a stack of window layers, each a window with a backdrop, and holds the touch lock while one
 * opens or closes. Open either adds a layer or swaps the top window over its existing backdrop;
 * CreateAndOpen builds the window in both cases, and RecoverFromFailedOpen clears up when that
 * throws. Windows and backdrops sit in two lists with the topmost layer at the back. An entry can
 * outlive its object, so a popped pointer may be null.
 */
#include "ui_management/WindowsService.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui_management/Darken.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/IWindowsFactory.h"
#include "ui_management/windows/BaseWindow.h"
#include "ui_management/windows/WindowExtensions.h"

namespace TovaneUIManagement {

WindowsService::WindowsService(IWindowsFactory& factory, ITouchLocker& touchLocker, int maxLayersCount)
    : _touchLocker(touchLocker), _factory(factory), _maxLayersCount(maxLayersCount) {}

void WindowsService::Open(bool higherLayer, WindowRequest request) {
    // Without higherLayer, an open window is replaced. With it, that happens only at the limit: if
    // the limit is 3, two open windows gain a third layer, while three have the top one swapped.
    bool replace = higherLayer ? static_cast<int>(_windows.size()) >= _maxLayersCount : !_windows.empty();
    // A request made during another transition is dropped, not queued.
    if (_touchLocker.IsLocked()) return;
    _touchLocker.Lock();

    if (!replace) {
        CreateAndOpen(request, true);
        return;
    }
    // The new window comes once the old one has gone, over the same backdrop.
    BaseWindow* old = PopWindow();
    // There is no window to wait for, but the layer's backdrop is still listed, so this counts as
    // a replacement.
    if (!old) {
        CreateAndOpen(request, false);
        return;
    }
    try {
        // The request is captured by copy because the callback can run after this call has
        // returned. The service itself must still exist by then.
        old->Close([this, request] { CreateAndOpen(request, false); });
    } catch (const std::exception& error) {
        Engine::GameObject::Destroy(&old->GetGameObject());
        // The old window is already popped and destroyed, so null is passed and only the backdrop
        // and the lock are left to handle.
        RecoverFromFailedOpen(nullptr, false, error);
    }
}

void WindowsService::CreateAndOpen(const WindowRequest& request, bool newLayer) {
    BaseWindow* window = nullptr;
    try {
        window = &_factory.CreateWindow(request.Type);
        // Listed before it opens, so that recovery finds it at the back if OpenCreated throws.
        _windows.emplace_back(window);
        // The lock taken in Open is released here, once opening reports that it is complete.
        request.OpenCreated(*window, [this] { _touchLocker.Unlock(); });
    } catch (const std::exception& error) {
        RecoverFromFailedOpen(window, newLayer, error);
        return;
    }
    if (!newLayer) return;
    // Made after the window, because the factory positions the backdrop relative to the newest
    // one.
    class Darken& darken = _factory.CreateDarken();
    darken.AnimateShow(WindowExtensions::OpenDuration(TopmostWindow()));
    _darkens.emplace_back(&darken);
}

// A window that cannot be built or opened must not leave the game locked: its layer
// goes away and input comes back.
void WindowsService::RecoverFromFailedOpen(BaseWindow* window, bool newLayer, const std::exception& error) {
    // For example, a swap on two layers pops one window and leaves two backdrops. If the new
    // window fails, two backdrops against one window means the top one is hidden at once. A failed
    // new layer has no backdrop yet, so none is touched.
    Engine::Log::Error(std::string("a window could not be opened: ") + error.what());
    if (window) {
        // The back is removed only if it is this window; a throw before it was listed leaves an
        // older window there.
        if (!_windows.empty() && _windows.back() == window) _windows.pop_back();
        Engine::Tweens::Kill(window->GetGameObject());
        Engine::GameObject::Destroy(&window->GetGameObject());
    }
    // A replacement had kept the layer's backdrop for the new window.
    if (!newLayer && _darkens.size() > _windows.size())
        if (class Darken* darken = PopDarken()) darken->AnimateHide(0);
    _touchLocker.Unlock();
}

void WindowsService::CloseTopmostWindow(std::function<void()> onClosed) {
    if (_windows.empty() || _touchLocker.IsLocked()) return;
    _touchLocker.Lock();
    BaseWindow* window = PopWindow();
    if (class Darken* darken = PopDarken()) darken->AnimateHide(WindowExtensions::CloseDuration(window));
    if (!window) {
        // The window object is already gone, so the layer is dropped, input returns and onClosed
        // is not called.
        _touchLocker.Unlock();
        return;
    }
    try {
        window->Close([this, onClosed] {
            // Unlocking comes first so that onClosed can open the next window; with the lock still
            // held, Open would return at once.
            _touchLocker.Unlock();
            if (onClosed) onClosed();
        });
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("a window could not be closed: ") + error.what());
        Engine::GameObject::Destroy(&window->GetGameObject());
        _touchLocker.Unlock();
    }
}

BaseWindow* WindowsService::TopmostWindow() const { return _windows.empty() ? nullptr : _windows.back().Get(); }

class Darken* WindowsService::Darken() const {
    return _darkens.empty() ? nullptr : _darkens.back().Get();
}

// Only forgets the layers: their objects are not destroyed and the touch lock stays as it is.
void WindowsService::Cleanup() {
    _windows.clear();
    _darkens.clear();
}

void WindowsService::ForceCloseAllOpenWindowsImmediately() {
    for (auto& darken : _darkens)
        if (darken) {
            Engine::Tweens::Kill(darken->GetGameObject());
            Engine::GameObject::Destroy(&darken->GetGameObject());
        }
    _darkens.clear();
    for (auto& window : _windows)
        if (window) {
            Engine::Tweens::Kill(window->GetGameObject());
            Engine::GameObject::Destroy(&window->GetGameObject());
        }
    _windows.clear();
    // Released whether or not a layer was open, since a transition cut short above may not reach
    // its own unlock.
    _touchLocker.Unlock();
}

// Needs a non-empty list, unlike PopDarken.
BaseWindow* WindowsService::PopWindow() {
    BaseWindow* window = _windows.back().Get();
    _windows.pop_back();
    return window;
}

class Darken* WindowsService::PopDarken() {
    if (_darkens.empty()) return nullptr;
    class Darken* darken = _darkens.back().Get();
    _darkens.pop_back();
    return darken;
}

} // namespace TovaneUIManagement
