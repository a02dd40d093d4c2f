#pragma once

#include <functional>
#include <string>

namespace Services {

// The confirm step of the local test store, drawn by the game. Main thread only.
class ILocalStoreSheet {
public:
    virtual ~ILocalStoreSheet() = default;
    // `onAnswer(true)` when the player confirms, `false` when they cancel.
    virtual void Present(const std::string& title, const std::string& price, std::function<void(bool confirmed)> onAnswer) = 0;
    virtual bool IsPresenting() const = 0;
};

} // namespace Services
