#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

// What a suspended routine waits for.
struct WaitForSeconds {
    double seconds;
};
// Counted in real time, not game time.
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct NextFrame {};

class Routine;

// A routine is a coroutine that a component runs over several frames:
//   Routine Blink() { co_await WaitForSeconds{0.5}; ...; co_await NextFrame{}; }
// It runs synchronously until its first wait, and ends with its owner.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, GameTime, RealTime, Condition, Frame, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0;
        long long waitFrame = 0;
        std::function<bool()> condition;
        Handle child;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(NextFrame wait);
        // Waits until the nested routine has finished; it starts at once.
        Awaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // A routine from a plain function run once per frame until it returns true.
    static Routine EveryFrameUntil(std::function<bool()> step);

private:
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

} // namespace Engine
