#pragma once

#include <cstddef>
#include <string>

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

    // Makes every write so far durable. Cheap when nothing is pending.
    virtual void Commit() = 0;

    // While a frame loop runs, writes are batched and committed once per frame;
    // otherwise every write commits at once.
    virtual void SetBatching(bool batching) = 0;

    // While batching, the writes not yet committed can be taken back: WriteMark() names the
    // point after the writes so far, DiscardWritesSince(mark) restores what the later ones
    // replaced. False when the store cannot (or some of them were committed meanwhile).
    virtual std::size_t WriteMark() const { return 0; }
    virtual bool DiscardWritesSince(std::size_t) { return false; }
};

} // namespace Engine
