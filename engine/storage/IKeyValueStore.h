#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// A persistent string store, like a game engine's player preferences.
// A write is visible to readers at once; when it reaches the disk is up to the store.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // Empty text for a missing key.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every key held, in order.
    virtual std::vector<std::string> Keys() const = 0;

    // Makes every write so far durable as far as a crash of the game goes. Cheap when
    // nothing is pending. A store that cannot write keeps the writes and may wait a while
    // before it tries again.
    virtual void Commit() = 0;
    // Tries at once and makes everything durable against a power cut too: the player is
    // leaving (focus lost, quit).
    virtual void CommitDurably() { Commit(); }

    // While a frame loop runs, writes are batched and committed once per frame;
    // otherwise every write commits at once.
    virtual void SetBatching(bool batching) = 0;

    // While batching, the writes not yet committed can be taken back: WriteMark() names the
    // point after the writes so far, DiscardWritesSince(mark) restores what the later ones
    // replaced. False when the store cannot (or some of them were committed meanwhile).
    virtual std::size_t WriteMark() const { return 0; }
    virtual bool DiscardWritesSince(std::size_t) { return false; }

    // Writes that have not reached the disk, and why the last try failed (empty while
    // writing works).
    virtual bool HasPendingWrites() const { return false; }
    virtual std::string WriteError() const { return {}; }
    // What had to be mended when the store opened (a damaged file kept aside), or empty.
    virtual std::string OpenRepairNote() const { return {}; }
};

} // namespace Engine
