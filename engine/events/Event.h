/*
 * Event keeps its handlers as slots in a shared State, and Connection holds the action that ends
 * one subscription. Removal only marks a slot; Compact erases marked slots later, when no raise is
 * running, so the indexes used by Invoke stay valid. The raising counter tracks nested raises.
 * Connections hold the State weakly, so they neither keep it alive nor need the event to exist.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Detaches its subscription when destroyed; safe to outlive the event.
class Connection {
public:
    Connection() = default;
    Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // A moved-from std::function has an unspecified value, so it is cleared explicitly; otherwise
    // both objects might run the disconnect.
    Connection(Connection&& other) noexcept : _disconnect(std::move(other._disconnect)) { other._disconnect = nullptr; }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            // The subscription held so far must end before its callback is overwritten, or nothing
            // would be left to detach it.
            Disconnect();
            _disconnect = std::move(other._disconnect);
            other._disconnect = nullptr;
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (_disconnect) {
            // Emptied before the call, so a nested or repeated Disconnect finds nothing to do and
            // the callback runs once.
            auto disconnect = std::move(_disconnect);
            _disconnect = nullptr;
            disconnect();
        }
    }
    bool Connected() const { return static_cast<bool>(_disconnect); }

private:
    std::function<void()> _disconnect;
};

// A multicast callback list raised synchronously, in subscription order.
// Handlers added while raising are not called in that pass; removed ones are skipped.
// A handler tied to an owner's life token detaches itself once the owner is gone.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id Add(Handler handler) { return AddSlot(std::move(handler), {}, false); }

    Id Add(Handler handler, std::weak_ptr<void> ownerLife) { return AddSlot(std::move(handler), std::move(ownerLife), true); }

    void Remove(Id id) {
        auto& slots = _state->slots;
        for (auto& slot : slots)
            if (slot.id == id) slot.removed = true;
        // During a raise, erasing would shift later slots under the loop index and skip handlers.
        // The outermost Invoke compacts instead.
        if (_state->raising == 0) Compact();
    }

    // Subscription that ends with the returned connection.
    [[nodiscard]] Connection Subscribe(Handler handler) {
        Id id = Add(std::move(handler));
        std::weak_ptr<State> weak = _state;
        return Connection([weak, id] {
            if (auto state = weak.lock()) {
                // Marks the slot without erasing it; the handler and what it captured stay in
                // memory until the next Compact.
                for (auto& slot : state->slots)
                    if (slot.id == id) slot.removed = true;
            }
        });
    }

    void Invoke(Args... args) {
        std::shared_ptr<State> keep = _state;
        ++keep->raising;
        // Fixes the end of this pass before any handler runs. A nested Invoke takes its own count,
        // so it does reach handlers added earlier in the outer pass.
        std::size_t count = keep->slots.size();
        try {
            for (std::size_t i = 0; i < count && i < keep->slots.size(); ++i) {
                auto& slot = keep->slots[i];
                if (slot.removed) continue;
                if (slot.tied && slot.ownerLife.expired()) {
                    slot.removed = true;
                    continue;
                }
                // Called through a copy, because a handler that subscribes another can reallocate
                // the vector and leave `slot` dangling.
                Handler handler = slot.handler;
                handler(args...);
            }
        } catch (...) {
            // Without this decrement the counter would never return to zero and Compact would stay
            // blocked. Marked slots wait for a later call to erase them.
            --keep->raising;
            throw;
        }
        --keep->raising;
        if (keep->raising == 0) Compact();
    }

    void operator()(Args... args) { Invoke(args...); }

    std::size_t HandlerCount() const {
        return static_cast<std::size_t>(std::count_if(_state->slots.begin(), _state->slots.end(), [](const Slot& slot) {
            return !slot.removed && !(slot.tied && slot.ownerLife.expired());
        }));
    }

    void Clear() {
        for (auto& slot : _state->slots) slot.removed = true;
        if (_state->raising == 0) Compact();
    }

private:
    struct Slot {
        Id id;
        Handler handler;
        std::weak_ptr<void> ownerLife;
        // Tells a slot without an owner from one whose owner is gone: an empty weak_ptr also reads
        // as expired.
        bool tied;
        bool removed = false;
    };
    struct State {
        std::vector<Slot> slots;
        // Numbers rise and are not reused, so an old id cannot remove a newer handler.
        Id nextId = 1;
        int raising = 0;
    };

    Id AddSlot(Handler handler, std::weak_ptr<void> ownerLife, bool tied) {
        Id id = _state->nextId++;
        _state->slots.push_back(Slot{id, std::move(handler), std::move(ownerLife), tied});
        return id;
    }

    void Compact() {
        auto& slots = _state->slots;
        // remove_if keeps the order of the remaining slots, which preserves the subscription
        // order.
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.removed; }), slots.end());
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
