/*
 * Carries the settings of one wait from the caller to the overlay. The Builder starts from
 * defaults and collects changes, then Build passes them to the private constructor; after that the
 * values are read through getters.
 */
#pragma once

#include <functional>

namespace TovaneUIManagement {

// How long a waiting screen waits, whether it offers a close button and what to call
// on its time-out or its close by the player. Made only through its Builder.
class WaitingScreenConfiguration {
public:
    // In seconds; applies when SetAutoCloseTime is not called.
    static constexpr float DefaultAutoCloseTime = 10;

    float AutoCloseDelay() const { return _autoCloseDelay; }
    // Empty when no action was set, so test it before calling; the same holds for OnUserClosed.
    const std::function<void()>& OnAutoClose() const { return _onAutoClose; }
    bool WithCloseButton() const { return _withCloseButton; }
    const std::function<void()>& OnUserClosed() const { return _onUserClosed; }
    // Counts only when WithCloseButton is true; otherwise it stays 0 and is not read by the
    // overlay.
    float CloseButtonShowingDelay() const { return _closeButtonShowingDelay; }

    class Builder {
    public:
        Builder& SetAutoCloseTime(float timeout) {
            _autoCloseDelay = timeout;
            return *this;
        }
        Builder& SetOnAutoCloseAction(std::function<void()> onTimeout) {
            _onAutoClose = std::move(onTimeout);
            return *this;
        }
        // Turns the button on and sets its delay in one call. With the default time-out of 10, a
        // delay of 3 leaves the player 7 seconds to click; a delay of 12 would never show the
        // button, as the overlay is gone by then.
        Builder& SetWithCloseButton(float delay) {
            _withCloseButton = true;
            _closeButtonShowingDelay = delay;
            return *this;
        }
        Builder& SetOnUserClosedAction(std::function<void()> onUserClosed) {
            _onUserClosed = std::move(onUserClosed);
            return *this;
        }
        // Copies the collected values, so one builder can build several configurations.
        WaitingScreenConfiguration Build() const {
            return WaitingScreenConfiguration(_autoCloseDelay, _onAutoClose, _withCloseButton, _onUserClosed,
                                              _closeButtonShowingDelay);
        }

    private:
        float _autoCloseDelay = DefaultAutoCloseTime;
        std::function<void()> _onAutoClose;
        bool _withCloseButton = false;
        std::function<void()> _onUserClosed;
        float _closeButtonShowingDelay = 0;
    };

private:
    WaitingScreenConfiguration(float autoCloseDelay, std::function<void()> onAutoClose, bool withCloseButton,
                               std::function<void()> onUserClosed, float closeButtonShowingDelay)
        : _autoCloseDelay(autoCloseDelay), _onAutoClose(std::move(onAutoClose)), _withCloseButton(withCloseButton),
          _onUserClosed(std::move(onUserClosed)), _closeButtonShowingDelay(closeButtonShowingDelay) {}

    float _autoCloseDelay;
    std::function<void()> _onAutoClose;
    bool _withCloseButton;
    std::function<void()> _onUserClosed;
    float _closeButtonShowingDelay;
};

} // namespace TovaneUIManagement
