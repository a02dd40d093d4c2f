/*
 * Keeps values held during batching and writes each key once when WriteHeld runs. A hold stores a
 * source pointer and a function, so the text is made from the source as it stands at writing time.
 * Sequence numbers let later holds be dropped.
 */
#include "engine/storage/IKeyValueStore.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine {

void IKeyValueStore::Hold(std::string_view key, HeldValue value) {
    if (!_batching) {
        Write(std::string(key), value);
        return;
    }
    for (Held& held : _held)
        if (held.key == key) {
            // Only the value changes: the key keeps its place and sequence, so it survives
            // DropHoldsSince for a mark set after its first hold.
            held.value = value;
            return;
        }
    _held.push_back({std::string(key), value, _holdSequence++});
}

void IKeyValueStore::Release(std::string_view key) {
    _held.erase(std::remove_if(_held.begin(), _held.end(), [&](const Held& held) { return held.key == key; }), _held.end());
}

void IKeyValueStore::WriteHeld() {
    if (_held.empty()) return;
    // Taken first: a value held while these are written waits for the next time.
    std::vector<Held> held;
    held.swap(_held);
    for (const Held& value : held) {
        std::shared_ptr<const std::string> shared;
        std::string text;
        try {
            if (value.value.sharedText)
                shared = value.value.sharedText(value.value.source);
            else
                text = value.value.text(value.value.source);
        } catch (const std::exception& error) {
            // The text cannot be made (a record holding broken text): the stored one stays.
            Log::Error("saving " + value.key + " failed: " + error.what() + "; the saved one is kept");
            continue;
        }
        // Outside the try, so an exception from the store itself is passed on.
        if (shared)
            ShareString(value.key, std::move(shared));
        else
            TakeString(value.key, std::move(text));
    }
}

// Unlike WriteHeld, lets a failure to make the text reach the caller.
void IKeyValueStore::Write(const std::string& key, const HeldValue& value) {
    if (value.sharedText)
        ShareString(key, value.sharedText(value.source));
    else
        TakeString(key, value.text(value.source));
}

bool IKeyValueStore::IsHeld(std::string_view key) const {
    return std::any_of(_held.begin(), _held.end(), [&](const Held& held) { return held.key == key; });
}

bool IKeyValueStore::DropHoldsSince(std::size_t mark) {
    // With mark 5, holds numbered 5 and up go and 4 stays.
    auto kept = std::remove_if(_held.begin(), _held.end(), [&](const Held& held) { return held.sequence >= mark; });
    // Compared before the erase, which invalidates kept.
    bool dropped = kept != _held.end();
    _held.erase(kept, _held.end());
    return dropped;
}

} // namespace Engine
