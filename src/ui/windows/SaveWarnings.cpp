/*
 * Polls the save service and turns an error or a repair notice into a warning window. Update tries
 * at most one warning per frame, and sets its flag from TryShow's answer, so an attempt that did
 * not succeed is repeated.
 */
#include "ui/windows/SaveWarnings.h"

#include "services/progress/ISavedLoadService.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui_management/IWindowsService.h"

namespace UI {

void SaveWarnings::Construct(Services::ISavedLoadService& saveLoad, TovaneUIManagement::IWindowsService& windows) {
    _saveLoad = &saveLoad;
    _windows = &windows;
}

void SaveWarnings::Update() {
    if (!_saveLoad || !_windows) return;
    // A failing save matters more; the repair notice waits until it was seen.
    if (!_saveFailedShown && !_saveLoad->SaveError().empty()) {
        _saveFailedShown = TryShow(WarningType::SaveFailed);
    } else if (!_saveRepairedShown && !_saveLoad->RepairNotice().empty()) {
        _saveRepairedShown = TryShow(WarningType::SaveRepaired);
    }
}

bool SaveWarnings::TryShow(WarningType type) {
    auto* open = dynamic_cast<UIWindowWarning*>(_windows->TopmostWindow());
    // A warning of another type on top is left alone and the answer is false; one of the same type
    // counts as shown.
    if (open) return open->Type() == type;
    _windows->OpenInHigherLayer<UIWindowWarning>(type);
    open = dynamic_cast<UIWindowWarning*>(_windows->TopmostWindow());
    return open && open->Type() == type;
}

} // namespace UI
