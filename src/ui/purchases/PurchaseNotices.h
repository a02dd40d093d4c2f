#pragma once

#include "engine/routines/Routine.h"
#include "services/purchases/IPurchaseNotices.h"

namespace Infrastructure {
struct ICoroutineRunner;
}
namespace TovaneUIManagement {
class ITouchLocker;
class IWindowsService;
} // namespace TovaneUIManagement

namespace UI {

// Purchases told in windows: the result window for a restored purchase, once input is
// free (a window asked for while another animates would be dropped), and the warning
// for a failed one.
class PurchaseNotices final : public Services::IPurchaseNotices {
public:
    PurchaseNotices(TovaneUIManagement::IWindowsService& windows, const TovaneUIManagement::ITouchLocker& touchLocker,
                    Infrastructure::ICoroutineRunner& runner)
        : _windows(windows), _touchLocker(touchLocker), _runner(runner) {}

    void ShowRestored(const std::string& productId) override;
    void ShowPurchaseFailed() override;

private:
    Engine::Routine OpenRestoredWhenFree(std::string productId);

    TovaneUIManagement::IWindowsService& _windows;
    const TovaneUIManagement::ITouchLocker& _touchLocker;
    Infrastructure::ICoroutineRunner& _runner;
};

} // namespace UI
