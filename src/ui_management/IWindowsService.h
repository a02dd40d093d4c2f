#pragma once

#include "infrastructure/registry/IService.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace TovaneUIManagement {

class BaseWindow;
class Darken;

// Opens and closes every dialog window, in up to a fixed number of layers, each a window
// over its backdrop. While a window animates, touch input is locked and further
// requests are dropped.
class IWindowsService : public Infrastructure::IService {
public:
    // Replaces the topmost window, or opens the first layer when none is open.
    template <typename TWindow>
    void OpenInCurrentLayer() {
        Open(false, Request<TWindow>());
    }
    template <typename TWindow, typename TPayload>
    void OpenInCurrentLayer(TPayload payload) {
        Open(false, Request<TWindow>(std::move(payload)));
    }
    // Stacks a new layer; at the limit it replaces the topmost window instead.
    template <typename TWindow>
    void OpenInHigherLayer() {
        Open(true, Request<TWindow>());
    }
    template <typename TWindow, typename TPayload>
    void OpenInHigherLayer(TPayload payload) {
        Open(true, Request<TWindow>(std::move(payload)));
    }

    // `onClosed` runs once the window is gone; not at all when the request is dropped.
    virtual void CloseTopmostWindow(std::function<void()> onClosed) = 0;
    virtual BaseWindow* TopmostWindow() const = 0;
    // Forgets every window without touching objects (their scene has gone).
    virtual void Cleanup() = 0;
    virtual void ForceCloseAllOpenWindowsImmediately() = 0;
    // The topmost backdrop, or none.
    virtual class Darken* Darken() const = 0;

protected:
    // What a request needs: the window type to create and how to open it once created.
    struct WindowRequest {
        std::type_index Type;
        std::function<void(BaseWindow& window, std::function<void()> onComplete)> OpenCreated;
    };
    virtual void Open(bool higherLayer, WindowRequest request) = 0;

private:
    template <typename TWindow>
    static WindowRequest Request() {
        return {typeid(TWindow), [](BaseWindow& window, std::function<void()> onComplete) {
                    static_cast<TWindow&>(window).Open(std::move(onComplete));
                }};
    }
    template <typename TWindow, typename TPayload>
    static WindowRequest Request(TPayload payload) {
        auto shared = std::make_shared<typename TWindow::Payload>(std::move(payload));
        return {typeid(TWindow), [shared](BaseWindow& window, std::function<void()> onComplete) {
                    static_cast<TWindow&>(window).Open(*shared, std::move(onComplete));
                }};
    }
};

} // namespace TovaneUIManagement
