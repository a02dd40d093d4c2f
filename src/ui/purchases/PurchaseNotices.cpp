/*
 * Opens purchase windows in a higher layer, a failure at once and a restore through a routine that
 * waits until touches are unlocked.
 */
#include "ui/purchases/PurchaseNotices.h"

#include "infrastructure/registry/ICoroutineRunner.h"
#include "shop/PurchaseResult.h"
#include "ui/windows/UIWindowPurchaseResult.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/IWindowsService.h"

namespace UI {

void PurchaseNotices::ShowRestored(const std::string& productId) { _runner.StartCoroutine(OpenRestoredWhenFree(productId)); }

// Takes the id by value, since the routine runs on after ShowRestored returns and a reference
// could dangle.
Engine::Routine PurchaseNotices::OpenRestoredWhenFree(std::string productId) {
    co_await Engine::WaitUntil{[this] { return !_touchLocker.IsLocked(); }};
    _windows.OpenInHigherLayer<UIWindowPurchaseResult>(Shop::PurchaseResult(productId, Shop::PurchaseResultType::Restore));
}

void PurchaseNotices::ShowPurchaseFailed() { _windows.OpenInHigherLayer<UIWindowWarning>(WarningType::PurchaseFailed); }

} // namespace UI
