#pragma once

#include "ui_management/windows/BaseWindow.h"

namespace TovaneUIManagement {

// A window opened with one value, which it shows.
template <typename T>
class PayloadWindow : public BaseWindow {
public:
    using Payload = T;

    void Open(T payload, std::function<void()> onComplete) {
        OnOpening(payload);
        PlayOpening(std::move(onComplete));
    }

protected:
    virtual void OnOpening(const T& payload) {}
};

} // namespace TovaneUIManagement
