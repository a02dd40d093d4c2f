/*
 * Declares the service that stacks windows over backdrops, using a factory to build them and a
 * touch lock to keep transitions from overlapping.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "ui_management/IWindowsService.h"

#include <vector>

namespace TovaneUIManagement {

class IWindowsFactory;
class ITouchLocker;

class WindowsService final : public IWindowsService {
public:
    WindowsService(IWindowsFactory& factory, ITouchLocker& touchLocker, int maxLayersCount);

    void CloseTopmostWindow(std::function<void()> onClosed) override;
    BaseWindow* TopmostWindow() const override;
    void Cleanup() override;
    void ForceCloseAllOpenWindowsImmediately() override;
    // The method has the same name as the backdrop type, so inside this class the type has to be
    // written as class Darken.
    class Darken* Darken() const override;

    // Counts list entries, including those whose object has since been destroyed.
    int OpenWindowsCount() const { return static_cast<int>(_windows.size()); }
    int DarkensCount() const { return static_cast<int>(_darkens.size()); }

protected:
    void Open(bool higherLayer, WindowRequest request) override;

private:
    void CreateAndOpen(const WindowRequest& request, bool newLayer);
    void RecoverFromFailedOpen(BaseWindow* window, bool newLayer, const std::exception& error);
    BaseWindow* PopWindow();
    class Darken* PopDarken();

    ITouchLocker& _touchLocker;
    // Bottom layer first. During a swap this list is one shorter than _darkens.
    std::vector<Engine::Ref<BaseWindow>> _windows;
    std::vector<Engine::Ref<class Darken>> _darkens;
    IWindowsFactory& _factory;
    // Applies only to requests for a higher layer.
    int _maxLayersCount;
};

} // namespace TovaneUIManagement
