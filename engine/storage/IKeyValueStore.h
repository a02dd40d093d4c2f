#pragma once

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
};

} // namespace Engine
