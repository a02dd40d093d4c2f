#pragma once

#include <functional>

namespace Services {

// The analytics service's dependency check, run once at start-up.
struct IFirebaseBootstrapper {
    virtual ~IFirebaseBootstrapper() = default;
    virtual bool IsCheckedSuccess() const = 0;
    virtual bool Checked() const = 0;
    virtual void Initialize(std::function<void()> onInit = nullptr, std::function<void()> onError = nullptr) = 0;
};

} // namespace Services
