#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A value the store writes later: the text `text(source)` makes from an object that
// outlives the hold (a saved record), made once when it is written.
struct HeldValue {
    const void* source = nullptr;
    std::string (*text)(const void* source) = nullptr;
    // Instead of `text`: the text in a buffer of the source's, which it writes again only
    // once no store holds it any more (a large record is then not allocated at each save).
    std::shared_ptr<const std::string> (*sharedText)(const void* source) = nullptr;
};

// A persistent string store, like a game engine's player preferences.
// A write is visible to readers at once; when it reaches the disk is up to the store.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // Empty text for a missing key.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // The same, taking the text over instead of copying it (a large record just made).
    virtual void TakeString(const std::string& key, std::string&& value) { SetString(key, value); }
    // The same, keeping the text by the pointer: its owner must not change it while it is
    // shared.
    virtual void ShareString(const std::string& key, std::shared_ptr<const std::string> value) { SetString(key, *value); }
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every key held, in order.
    virtual std::vector<std::string> Keys() const = 0;

    // A value that changes several times a frame is written once: while batching, `key` is
    // written from `value` before the next commit (or when batching ends, or WriteHeld),
    // however often it is held meanwhile. Not batching, it is written now.
    void Hold(std::string_view key, HeldValue value);
    // Forgets a hold without writing it (the key is about to be written some other way).
    void Release(std::string_view key);
    // Writes every held value now, in the order they were first held.
    void WriteHeld();
    bool IsHeld(std::string_view key) const;

    // Makes every write so far (held values first) durable as far as a crash of the game
    // goes. Cheap when nothing is pending. A store that cannot write keeps the writes and
    // may wait a while before it tries again.
    void Commit() {
        WriteHeld();
        CommitWrites();
    }
    // Tries at once and makes everything durable against a power cut too: the player is
    // leaving (focus lost, quit).
    void CommitDurably() {
        WriteHeld();
        CommitWritesDurably();
    }

    // While a frame loop runs, writes are batched and committed once per frame;
    // otherwise every write commits at once.
    void SetBatching(bool batching) {
        if (!batching) WriteHeld();
        _batching = batching;
        ApplyBatching(batching);
    }
    bool Batching() const { return _batching; }

    // While batching, the writes not yet committed can be taken back: WriteMark() names the
    // point after the writes so far, DiscardWritesSince(mark) restores what the later ones
    // replaced. False when the store cannot (or some of them were committed meanwhile).
    virtual std::size_t WriteMark() const { return 0; }
    virtual bool DiscardWritesSince(std::size_t) { return false; }
    // The same for holds: DropHoldsSince(mark) forgets the holds made after the mark of
    // keys that were not held at it. True when one was dropped.
    std::size_t HoldMark() const { return _holdSequence; }
    bool DropHoldsSince(std::size_t mark);

    // Writes that have not reached the disk, and why the last try failed (empty while
    // writing works).
    virtual bool HasPendingWrites() const { return false; }
    virtual std::string WriteError() const { return {}; }
    // What had to be mended when the store opened (a damaged file kept aside), or empty.
    virtual std::string OpenRepairNote() const { return {}; }

protected:
    virtual void CommitWrites() = 0;
    virtual void CommitWritesDurably() { CommitWrites(); }
    virtual void ApplyBatching(bool batching) = 0;

private:
    // Makes the text (which may throw) and writes it.
    void Write(const std::string& key, const HeldValue& value);

    struct Held {
        std::string key;
        HeldValue value;
        std::size_t sequence;
    };
    std::vector<Held> _held;
    std::size_t _holdSequence = 0;
    bool _batching = false;
};

} // namespace Engine
