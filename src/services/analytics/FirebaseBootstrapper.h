#pragma once

#include "services/analytics/IFirebaseBootstrapper.h"

namespace Services {

// Local stand-in for the analytics SDK's dependency check: no network, always
// available, answers at once. Analytics events are only sent after it succeeded.
class FirebaseBootstrapper final : public IFirebaseBootstrapper {
public:
    bool IsCheckedSuccess() const override { return _isCheckedSuccess; }
    bool Checked() const override { return _isCheckedSuccess || _error; }
    void Initialize(std::function<void()> onInit = nullptr, std::function<void()> onError = nullptr) override;

private:
    bool _isCheckedSuccess = false;
    bool _error = false;
};

} // namespace Services
