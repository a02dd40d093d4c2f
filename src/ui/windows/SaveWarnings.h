#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/WarningType.h"

namespace Services {
class ISavedLoadService;
}

namespace TovaneUIManagement {
class IWindowsService;
}

namespace UI {

// Tells the player, once each per run, that progress cannot be saved (with the store's
// reason) and that a damaged save was repaired. Watches every frame, because a save can
// fail at any moment and the board mends its cells only when it is built.
class SaveWarnings final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "SaveWarnings";

    void Construct(Services::ISavedLoadService& saveLoad, TovaneUIManagement::IWindowsService& windows);

    bool SaveFailedShown() const { return _saveFailedShown; }
    bool SaveRepairedShown() const { return _saveRepairedShown; }

protected:
    void Update() override;

private:
    // True once the window stands open: a request made while another window animates is
    // dropped by the windows service, so it is asked again next frame.
    bool TryShow(WarningType type);

    Services::ISavedLoadService* _saveLoad = nullptr;
    TovaneUIManagement::IWindowsService* _windows = nullptr;
    bool _saveFailedShown = false;
    bool _saveRepairedShown = false;
};

} // namespace UI
