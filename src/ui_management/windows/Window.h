#pragma once

#include "ui_management/windows/BaseWindow.h"

namespace TovaneUIManagement {

// A window opened without data.
class Window : public BaseWindow {
public:
    void Open(std::function<void()> onComplete) {
        OnOpening();
        PlayOpening(std::move(onComplete));
    }

protected:
    virtual void OnOpening() {}
};

} // namespace TovaneUIManagement
